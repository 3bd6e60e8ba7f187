/*
 * Runs the help viewer on small files written to a temporary folder and looks at the window it
 * opens. The tests cover the decoding and rendering of the text, the placing of the window over
 * the one passed to ShowContents, and the exception for a file that does not exist.
 */
#include <QTextBrowser>
#include <QWidget>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "qt/help_viewer.h"
#include "qt_test_app.h"

namespace {

TEST(HelpViewer, ShowsTheHelpFileAsUtf8Html) {
  EnsureQtApplication();
  TTempFolder Temp;
  const auto File = Temp.Path() / "Help.hlp";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the viewer reads it.
  std::ofstream(File) << "<html><head><title>Nápověda</title></head><body><h1>Obsah</h1>"
                         "<p>Každé čtvrtletí přinese žně.</p></body></html>";
  TQtHelpViewer Viewer;
  Viewer.ShowContents(File.string());
  ASSERT_NE(Viewer.Window(), nullptr);
  EXPECT_TRUE(Viewer.Window()->isVisible());
  EXPECT_TRUE(Viewer.Window()->toPlainText().contains(QString("Každé čtvrtletí přinese žně.")));
  // A literal tag in the plain text would mean the page was shown as source, not as HTML.
  EXPECT_FALSE(Viewer.Window()->toPlainText().contains(QString("<p>")));
}

TEST(HelpViewer, OpensCentredOverTheWindowItIsAskedFrom) {
  EnsureQtApplication();
  TTempFolder Temp;
  const auto File = Temp.Path() / "Help.hlp";
  std::ofstream(File) << "<html><body><p>Obsah</p></body></html>";
  QWidget Game;
  Game.setGeometry(100, 60, 789, 448);
  Game.show();
  TQtHelpViewer Viewer;
  Viewer.ShowContents(File.string(), &Game);
  const QPoint Off = Viewer.Window()->frameGeometry().center() - Game.frameGeometry().center();
  // Within the few pixels by which a shown window's frame differs from one about to be shown.
  EXPECT_LE(Off.manhattanLength(), 6) << Off.x() << "," << Off.y();
}

TEST(HelpViewer, MissingHelpFileIsAnInputOutputError) {
  EnsureQtApplication();
  TTempFolder Temp;
  TQtHelpViewer Viewer;
  EXPECT_THROW(Viewer.ShowContents((Temp.Path() / "Help.hlp").string()), EInOutError);
}

}  // namespace
