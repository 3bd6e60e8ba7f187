#pragma once
// The model's fonts, colours, alignments and item lists as Qt's. The game asks for "Times New Roman", "Arial" and
// "MS Sans Serif"; the metric-compatible Liberation fonts stand in for them.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <string>

#include "platform/controls/strings.h"
#include "platform/controls/types.h"

QString QtFontFamily(const std::string& GameFamily);
// Family mapped, height in pixels, bold as asked.
QFont QtFont(const TFont& Font);
QColor QtColor(TColor Color);
Qt::Alignment QtHorizontalAlignment(TAlignment Alignment);
QStringList QtStrings(const TStrings& Items);
