#pragma once
// What a top-level window asks of an X11 window manager for its frame. Qt's window flags cannot
// ask for a title bar without any button (with no button flag at all, Qt asks for every function),
// so the Motif hints that the managers read are written here as the form wants them.
class QWidget;

struct TFrameAsk {
  bool SystemMenu = false;  // the window menu and the close box
  bool Minimize = false;
};

// Writes the hints onto the window's native window (made now when it has none); nothing on a
// platform other than X11.
void AskForFrame(QWidget& Window, const TFrameAsk& Ask);
