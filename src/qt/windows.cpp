/*
 * Keeps one mirror per form, keyed by the form's address and made on demand: the visibility hook
 * calls Attach, which asks Find before building. The first form attached becomes the main one.
 * Later windows ask for it as their owner.
 */
#include "qt/windows.h"

#include "platform/controls/form.h"
#include "platform/host.h"
#include "qt/form_window.h"

TQtWindows::TQtWindows(TMediaBackend* Media) : Media_(Media) {}

TQtWindows::~TQtWindows() {
  // The hook captures this, so it must go before the object does.
  if (Watching_) SetUnviewedChangeHook({});
  Clear();
}

TQtFormMirror* TQtWindows::Find(const TForm& Form) {
  auto Found = Windows_.find(&Form);
  if (Found == Windows_.end()) return nullptr;
  if (!Found->second->Model()) {  // that form has gone; the address may be another one's now
    Windows_.erase(Found);
    return nullptr;
  }
  return Found->second.get();
}

TQtFormMirror& TQtWindows::Attach(TForm& Form) {
  if (TQtFormMirror* Existing = Find(Form)) return *Existing;
  auto Mirror = std::make_unique<TQtFormMirror>(Form, Media_);
  TQtFormMirror& Made = *Mirror;
  // Stored before SyncAll, so a lookup of this form during the sync finds this mirror.
  Windows_[&Form] = std::move(Mirror);
  if (!MainForm_) MainForm_ = &Form;
  if (MainForm_ == &Form) {
    Made.Closed = [] { Application->Terminate(); };  // closing the main window ends the program
  } else {
    // Looked up at each call, so a main window already gone yields no owner.
    Made.SetOwner([this]() -> QWidget* {
      TQtFormMirror* Main = MainForm_ ? Find(*MainForm_) : nullptr;
      return Main ? Main->Window() : nullptr;
    });
  }
  Made.SyncAll();
  return Made;
}

void TQtWindows::WatchForms() {
  Watching_ = true;
  SetUnviewedChangeHook([this](TComponent& Component, TControlProperty Property) {
    if (Property != TControlProperty::Visible) return;
    auto* Form = dynamic_cast<TForm*>(&Component);
    if (Form && Form->Visible()) Attach(*Form);
  });
}

void TQtWindows::Clear() {
  Windows_.clear();
  MainForm_ = nullptr;
}
