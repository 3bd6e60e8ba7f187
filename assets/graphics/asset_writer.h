#pragma once
// Writes the pictures where the game looks for them and remembers what it wrote.
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

class AssetWriter {
 public:
  explicit AssetWriter(const QString& root) : root_(root) {}

  // The format follows the suffix: .png and .bmp as 24-bit colour, .jpg as JPEG.
  void write(const QString& relativePath, const QImage& image);

  const QSet<QString>& written() const { return written_; }
  const QStringList& faults() const { return faults_; }

 private:
  QString root_;
  QSet<QString> written_;
  QStringList faults_;
};
