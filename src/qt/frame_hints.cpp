/*
 * Sets the _MOTIF_WM_HINTS property of an X11 window, so that its frame has a border and title bar
 * and just the buttons asked for. AskForFrame borrows Qt's own xcb connection, gets the atom from
 * MotifHintsAtom, turns the TFrameAsk into a TMotifHints and sends it. Without an X11 connection
 * or an atom it writes nothing.
 */
#include "qt/frame_hints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstring>

namespace {

// The Motif hints as the managers read them: five 32-bit fields.
struct TMotifHints {
  // Sent as raw memory, so the fields must stay 32 bits wide and in this order.
  uint32_t Flags, Functions, Decorations;
  int32_t InputMode;
  uint32_t Status;
};
constexpr uint32_t FunctionsGiven = 1u << 0, DecorationsGiven = 1u << 1;
constexpr uint32_t FunctionMove = 1u << 2, FunctionMinimize = 1u << 3, FunctionClose = 1u << 5;
constexpr uint32_t DecorBorder = 1u << 1, DecorTitle = 1u << 3, DecorMenu = 1u << 4, DecorMinimize = 1u << 5;

xcb_atom_t MotifHintsAtom(xcb_connection_t* Connection) {
  constexpr const char* Name = "_MOTIF_WM_HINTS";
  const xcb_intern_atom_cookie_t Asked =
      xcb_intern_atom(Connection, 0, static_cast<uint16_t>(std::strlen(Name)), Name);
  xcb_intern_atom_reply_t* Reply = xcb_intern_atom_reply(Connection, Asked, nullptr);
  const xcb_atom_t Atom = Reply ? Reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  free(Reply);
  return Atom;
}

}  // namespace

void AskForFrame(QWidget& Window, const TFrameAsk& Ask) {
  const auto* X11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!X11 || !X11->connection()) return;
  xcb_connection_t* Connection = X11->connection();
  static const xcb_atom_t Atom = MotifHintsAtom(Connection);
  if (Atom == XCB_ATOM_NONE) return;
  // Fixed size, never maximised: the frame moves, and minimises and closes where the form says.
  TMotifHints Hints{FunctionsGiven | DecorationsGiven, FunctionMove, DecorBorder | DecorTitle, 0, 0};
  // SystemMenu alone gives Functions 4 + 32 = 36 and Decorations 2 + 8 + 16 = 26; Minimize on top
  // makes them 44 and 58.
  if (Ask.SystemMenu) {
    Hints.Functions |= FunctionClose;
    Hints.Decorations |= DecorMenu;
  }
  if (Ask.Minimize) {
    Hints.Functions |= FunctionMinimize;
    Hints.Decorations |= DecorMinimize;
  }
  const auto Native = static_cast<xcb_window_t>(Window.winId());
  xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Native, Atom, Atom, 32, 5, &Hints);
  // xcb only queues the request; the flush sends it.
  xcb_flush(Connection);
}
