/*
 * Stateless conversions from the model's look values to their Qt counterparts.
 */
#include "qt/look.h"

QString QtFontFamily(const std::string& GameFamily) {
  const QString Family = QString::fromStdString(GameFamily);
  // Names match whatever their case; a family not listed here passes through unchanged.
  if (Family.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Serif");
  if (Family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
      Family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Sans");
  return Family;
}

QFont QtFont(const TFont& Font) {
  QFont Result(QtFontFamily(Font.Name));
  // Qt accepts only positive pixel sizes, so a zero or negative height leaves the default size.
  if (Font.Height > 0) Result.setPixelSize(Font.Height);
  Result.setBold(Font.Bold);
  return Result;
}

// Red is in bits 16 to 23, green in 8 to 15, blue in the lowest byte: 0xFF8000 gives 255, 128, 0.
// Higher bits are ignored.
QColor QtColor(TColor Color) { return QColor::fromRgb((Color >> 16) & 0xFF, (Color >> 8) & 0xFF, Color & 0xFF); }

Qt::Alignment QtHorizontalAlignment(TAlignment Alignment) {
  switch (Alignment) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

QStringList QtStrings(const TStrings& Items) {
  QStringList Result;
  for (const std::string& Item : Items.All()) Result << QString::fromStdString(Item);
  return Result;
}
