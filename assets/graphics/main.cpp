// Draws every picture of the game: the five sprite sheets into the sprite folder (compiled into
// the program), the screens, button pictures and portraits into the program folder.
//
//   brumo_draw_assets <program folder> <sprite folder> [every file the build expects...]
//
// Fails when a self-check finds a fault or when the files written differ from those expected.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <exception>

#include "asset_writer.h"
#include "pictures.h"
#include "terrain.h"

namespace {

int fail(const QStringList& faults) {
  QTextStream err(stderr);
  for (const QString& fault : faults) err << "brumo_draw_assets: " << fault << "\n";
  return 1;
}

QStringList drawAll(AssetWriter& game, AssetWriter& sprites) {
  using namespace art;
  QStringList faults;
  const QImage terrain = drawTerrainSheet();
  faults << checkTerrainSheet(terrain);
  const QImage houses = drawHouseSheet();
  faults << checkHouseSheet(houses);
  sprites.write("Teren.png", terrain);
  sprites.write("MBudovy.png", drawSmallBuildingSheet());
  sprites.write("VBudovy.png", drawLargeBuildingSheet());
  sprites.write("OBudovy.png", drawCottageSheet());
  sprites.write("Dum.png", houses);

  Pictures glyphs = drawMenuGlyphs();
  for (NamedPicture& glyph : drawPanelGlyphs()) glyphs.push_back(std::move(glyph));
  faults << checkGlyphs(glyphs);
  for (const Pictures& group : {drawScreens(), glyphs, drawPortraits()})
    for (const NamedPicture& picture : group) game.write(picture.path, picture.image);
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Build machines often have no session runtime folder; a private one keeps Qt from complaining.
  QTemporaryDir runtimeDir;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
  QGuiApplication app(argc, argv);
  if (argc < 3) return fail({"usage: brumo_draw_assets <program folder> <sprite folder> [expected files...]"});

  AssetWriter game(QString::fromLocal8Bit(argv[1]));
  AssetWriter sprites(QString::fromLocal8Bit(argv[2]));
  QStringList faults;
  try {
    faults = drawAll(game, sprites);
  } catch (const std::exception& e) {
    faults << QString("drawing failed: %1").arg(e.what());
  }
  faults << game.faults() << sprites.faults();

  if (argc > 3) {  // the build's list and the drawings must name the same files
    QSet<QString> expected;
    for (int i = 3; i < argc; ++i) expected.insert(QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath());
    const QSet<QString> written = game.written() + sprites.written();
    for (const QString& path : expected - written) faults << "expected but not drawn: " + path;
    for (const QString& path : written - expected) faults << "drawn but not listed in CMakeLists.txt: " + path;
  }
  return faults.isEmpty() ? 0 : fail(faults);
}
