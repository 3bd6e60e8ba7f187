#pragma once
// The pictures of the named sprite sheets, compiled into the program as resources.
#include <QImage>
#include <string>

// ":/sprites/<Name>.png", else "<Name>.png" next to the executable; a null image when neither loads.
QImage LoadSpriteSheetPicture(const std::string& Name);
