#pragma once
// A model form as a real top-level window, with a mirror for each of its controls.
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "qt/frame_hints.h"
#include "qt/mirror/mirror.h"

class QEventLoop;
class QKeyEvent;
class TControlView;
class TForm;
class TMediaBackend;
class TQtEventRelay;
class TQtPendingControl;

// The window widget: reports close requests and activation to its mirror.
class TQtFormWindow : public QWidget {
 public:
  TQtFormWindow() = default;
  std::function<void()> CloseRequested;
  std::function<void()> Activated;

 protected:
  void closeEvent(QCloseEvent* Event) override;
  bool event(QEvent* Event) override;
};

class TQtFormMirror : public TQtMirror {
 public:
  // Media: the backend the form's media players get (nullptr: they keep theirs).
  TQtFormMirror(TForm& Form, TMediaBackend* Media);
  ~TQtFormMirror() override;

  TQtFormWindow* Window() const { return static_cast<TQtFormWindow*>(Widget()); }
  // The mirror of one of the form's controls (the form's own included); nullptr when none. A
  // control not shown yet gets its mirror here, when first asked for.
  TQtMirror* MirrorOf(const TControl* Control);

  // Runs a nested loop until the form is hidden, gets a modal result or the program ends.
  void RunModalLoop();
  // Told after the player closed the window and the form agreed.
  std::function<void()> Closed;
  // The window this one stays above (the main window for every other); none when unset.
  void SetOwner(std::function<QWidget*()> Owner) { Owner_ = std::move(Owner); }

 protected:
  void Sync(TControlProperty Property) override;

 private:
  // Mirrors for the children of Parent; a hidden child (and all inside it) gets its widgets only
  // when it is first shown or asked for, so that a window comes up before its hidden panels.
  void AttachChildren(TControl& Parent, QWidget* Container);
  TQtMirror& AttachChild(TControl& Child, QWidget* Container);
  // Makes the widgets of a control left for later, in its place among its siblings.
  TQtMirror* AttachPending(const TControl& Control);
  void AttachComponents(TMediaBackend* Media);
  // Tab goes through the controls in their order on the form, each container's after it: the
  // widgets made later (or made anew) are put in their place once the event loop comes round.
  void OrderTabStops();
  void OrderTabStopsSoon();
  void CollectTabStops(const TControl& Parent, std::vector<QWidget*>& Stops) const;
  bool HandleKey(QObject* Target, QKeyEvent* Key);
  bool PressButton(bool CancelKey);
  TFrameAsk FrameAsk() const;
  void ApplyWindowFlags();
  // The native window with its owner and frame hints, before it is first mapped.
  void PrepareNativeWindow();
  void ApplyVisible();
  bool ModalEnded() const;
  // Runs the form's activation when it takes over from another form.
  void ActivateOnce();
  TForm& Form() const;

  std::vector<std::unique_ptr<TQtMirror>> Children_;
  std::map<const TControl*, TQtMirror*> ByControl_;
  // Hidden controls whose widgets are not made yet, each watched until it is shown.
  std::map<const TControl*, std::unique_ptr<TQtPendingControl>> Pending_;
  // Watchers done with (they may still be running when they finish).
  std::vector<std::unique_ptr<TQtPendingControl>> Retired_;
  std::vector<std::unique_ptr<TControlView>> ComponentViews_;
  std::unique_ptr<TQtEventRelay> Keys_;
  QEventLoop* ModalLoop_ = nullptr;
  std::function<QWidget*()> Owner_;
  bool TabOrderPosted_ = false;
};
