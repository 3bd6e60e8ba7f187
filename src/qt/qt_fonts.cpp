/*
 * Replaces three family names, compared without regard to case, and hands any other name back
 * unchanged, so Qt is left to find that font itself.
 */
#include "qt/qt_fonts.h"

#include <QtGlobal>

QString QtFontFamily(const std::string& GameFamily) {
  const QString Family = QString::fromStdString(GameFamily);
  if (Family.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Serif");
  if (Family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
      Family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Sans");
  return Family;
}
