/*
 * Looks for a sheet's PNG among the resources built into the program and, only when that gives a
 * null image, in the program's own folder.
 */
#include "qt/sprite_sheets.h"

#include "platform/files.h"

#include <QString>

#include <exception>
#include <filesystem>

namespace {

QImage LoadNextToProgram(const std::string& FileName) {
  try {
    const std::filesystem::path Path = std::filesystem::path(ProgramDir()) / FileName;
    return QImage(QString::fromStdString(Path.string()));
  } catch (const std::exception&) {
    return {};  // no program folder to look in
  }
}

}  // namespace

QImage LoadSpriteSheetPicture(const std::string& Name) {
  const std::string FileName = Name + ".png";
  QImage Picture(QStringLiteral(":/sprites/") + QString::fromStdString(FileName));
  // Null covers both a missing resource and one that does not decode.
  if (Picture.isNull()) Picture = LoadNextToProgram(FileName);
  return Picture;
}
