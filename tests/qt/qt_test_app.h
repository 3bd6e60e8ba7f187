#pragma once
// Shared pieces of the Qt tests: one QApplication per process on the offscreen platform (no
// display needed), a temporary folder, and user input sent to widgets as Qt events.
#include <QColor>
#include <QPoint>
#include <filesystem>
#include <functional>

class QImage;
class QWidget;

void EnsureQtApplication();

// Runs the event loop until Done() holds or TimeoutMs pass; returns Done().
bool WaitUntil(const std::function<bool()>& Done, int TimeoutMs);

// After a test that ended the program: the application and Qt's loops run again.
void ForgetProgramEnd();

// Lets Qt paint what is pending (a few passes of the event loop).
void PaintPending();
// The pixels Qt has painted into a shown top-level window so far (the offscreen platform grabs
// the window's backing store).
QImage PaintedOnScreen(QWidget& Window);

// A left click (press and release) at a point of the widget, its centre by default.
void SendClick(QWidget* Widget, QPoint At = QPoint(-1, -1));
// A key press and release delivered to the widget.
void SendKey(QWidget* Widget, int Key);

// A fresh folder under the system's temporary folder, removed with the object.
class TTempFolder {
 public:
  TTempFolder();
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  const std::filesystem::path& Path() const { return Path_; }

 private:
  std::filesystem::path Path_;
};

// A glyph bitmap "tool.bmp" in Folder: Size pixels square of magenta, the glyphs' transparent
// colour, with one pixel of Colour at (1, 1).
std::filesystem::path WriteGlyphBitmap(const TTempFolder& Folder, int Size, const QColor& Colour);
