#pragma once
// Every picture the generator makes, by topic. Paths use '/' and are relative to their folder.
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace art {

struct NamedPicture {
  QString path;
  QImage image;
};
using Pictures = std::vector<NamedPicture>;

QImage drawSmallBuildingSheet();  // "MBudovy"
QImage drawLargeBuildingSheet();  // "VBudovy"
QImage drawCottageSheet();        // "OBudovy"
QImage drawHouseSheet();          // "Dum"
QStringList checkHouseSheet(const QImage& sheet);

Pictures drawScreens();      // Animace/
Pictures drawMenuGlyphs();   // Bmp/Menu/: main menu and toolbar
Pictures drawPanelGlyphs();  // Bmp/Menu/: side panel
Pictures drawPortraits();    // Bmp/Lidi/
QStringList checkGlyphs(const Pictures& glyphs);

}  // namespace art
