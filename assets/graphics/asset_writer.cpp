/*
 * Saves a picture below the root folder, creating missing folders first; a failure adds a line to
 * a fault list instead of stopping the caller, so that list has to be read after the writes.
 */
#include "asset_writer.h"

#include <QDir>
#include <QFileInfo>

void AssetWriter::write(const QString& relativePath, const QImage& image) {
  const QString path = QDir(root_).filePath(relativePath);
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) {
    faults_ << "cannot create folder " + info.absolutePath();
    return;
  }
  const QString suffix = info.suffix().toLower();
  const bool saved = suffix == "jpg" ? image.convertToFormat(QImage::Format_RGB888).save(path, "JPG", 92)
                                     : image.convertToFormat(QImage::Format_RGB888).save(path, suffix.toLatin1());
  if (!saved) faults_ << "cannot write " + path;
  written_.insert(QFileInfo(path).absoluteFilePath());
}
