#include "qt/form_window.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/menus.h"
#include "platform/host.h"
#include "platform/media/media_player.h"
#include "qt/event_relay.h"
#include "qt/frame_hints.h"
#include "qt/mirror/factory.h"
#include "qt/popup_menu.h"

namespace {

// Gives a media player the program's backend for as long as both live.
class TMediaPlayerLink : public TControlView {
 public:
  TMediaPlayerLink(TMediaPlayer& Player, TMediaBackend& Backend) : Player_(&Player), Backend_(&Backend) {
    Player.SetView(this);
    Player.SetBackend(&Backend);
  }
  ~TMediaPlayerLink() override {
    if (!Player_) return;
    if (&Player_->Backend() == Backend_) Player_->SetBackend(nullptr);
    if (Player_->View() == this) Player_->SetView(nullptr);
  }
  void Changed(TComponent&, TControlProperty Property) override {
    if (Property == TControlProperty::Destroyed) Player_ = nullptr;
  }

 private:
  TMediaPlayer* Player_;
  TMediaBackend* Backend_;
};

// The window of the form that was last activated. A form runs its activation only when it takes
// over from another form, not when it gets the focus back from a message box, the help or another
// program.
const TQtFormMirror* ActiveForm = nullptr;

// F1..F8 as the model's key codes; 0 for any other key.
TShortCut FunctionKey(int QtKey) {
  if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F8) return VK_F1 + (QtKey - Qt::Key_F1);
  return scNone;
}

}  // namespace

// Watches a hidden control that has no widget yet, and tells when it is shown or dies.
class TQtPendingControl : public TControlView {
 public:
  TQtPendingControl(TControl& Control, std::function<void(bool Shown)> Done) : Control_(&Control), Done_(std::move(Done)) {
    Control.SetView(this);
  }
  ~TQtPendingControl() override {
    if (Control_ && Control_->View() == this) Control_->SetView(nullptr);
  }
  // Its control has widgets now and is no longer watched.
  void Forget() { Control_ = nullptr; }
  void Changed(TComponent&, TControlProperty Property) override {
    if (Property == TControlProperty::Destroyed) {
      Control_ = nullptr;
      Done_(false);
    } else if (Property == TControlProperty::Visible && Control_->Visible()) {
      Done_(true);
    }
  }

 private:
  TControl* Control_;
  std::function<void(bool Shown)> Done_;
};

void TQtFormWindow::closeEvent(QCloseEvent* Event) {
  // The model decides, and hides the window itself when it agrees.
  Event->ignore();
  if (CloseRequested) CloseRequested();
}

bool TQtFormWindow::event(QEvent* Event) {
  if (Event->type() == QEvent::WindowActivate && Activated) Activated();
  return QWidget::event(Event);
}

TQtFormMirror::TQtFormMirror(TForm& Form, TMediaBackend* Media) : TQtMirror(Form, new TQtFormWindow) {
  ByControl_[&Form] = this;
  Window()->CloseRequested = [this] {
    bool HasClosed = false;
    FromUser([&] { HasClosed = this->Form().Close(); });
    if (HasClosed && Closed) Closed();
  };
  Window()->Activated = [this] { ActivateOnce(); };
  Keys_ = std::make_unique<TQtEventRelay>(qApp, [this](QObject* Target, QEvent* Event) {
    return Event->type() == QEvent::KeyPress && HandleKey(Target, static_cast<QKeyEvent*>(Event));
  });
  AttachChildren(Form, Window());
  AttachComponents(Media);
  OrderTabStops();
}

TQtFormMirror::~TQtFormMirror() {
  if (ActiveForm == this) ActiveForm = nullptr;
  Keys_.reset();
  ComponentViews_.clear();
  Children_.clear();
  delete Widget();
}

void TQtFormMirror::ActivateOnce() {
  if (!Model() || ActiveForm == this) return;
  ActiveForm = this;
  FromUser([this] { Form().Activate(); });
}

TForm& TQtFormMirror::Form() const { return ModelAs<TForm>(); }

TQtMirror* TQtFormMirror::MirrorOf(const TControl* Control) {
  if (auto Found = ByControl_.find(Control); Found != ByControl_.end()) return Found->second;
  return Control ? AttachPending(*Control) : nullptr;
}

void TQtFormMirror::AttachChildren(TControl& Parent, QWidget* Container) {
  for (TControl* Child : Parent.Controls()) {
    // A control moving into a box whose widgets are made just now keeps its own mirror.
    if (ByControl_.contains(Child)) continue;
    if (Child->Visible() || Child->View()) {
      AttachChild(*Child, Container);
      continue;
    }
    Pending_[Child] = std::make_unique<TQtPendingControl>(*Child, [this, Child](bool Shown) {
      if (Shown) AttachPending(*Child);
      else if (auto Found = Pending_.find(Child); Found != Pending_.end()) {
        Retired_.push_back(std::move(Found->second));
        Pending_.erase(Found);
      }
    });
  }
}

TQtMirror& TQtFormMirror::AttachChild(TControl& Child, QWidget* Container) {
  std::unique_ptr<TQtMirror> Mirror = CreateMirror(Child, Container);
  Mirror->FindParentWidget = [this](TControl* NewParent) -> QWidget* {
    TQtMirror* Found = MirrorOf(NewParent);
    return Found ? Found->ChildContainer() : nullptr;
  };
  TQtMirror& Made = *Mirror;
  Made.TabStopsChanged = [this] { OrderTabStopsSoon(); };
  ByControl_[&Child] = &Made;
  Children_.push_back(std::move(Mirror));
  AttachChildren(Child, Made.ChildContainer());
  Made.SyncAll();
  return Made;
}

TQtMirror* TQtFormMirror::AttachPending(const TControl& Control) {
  auto Found = Pending_.find(&Control);
  if (Found == Pending_.end()) {
    // Inside a control left for later: that one's widgets bring this one's, or leave it for later.
    if (!Control.Parent() || Control.Parent() == &Form() || !MirrorOf(Control.Parent())) return nullptr;
    if (auto Made = ByControl_.find(&Control); Made != ByControl_.end()) return Made->second;
    return Pending_.contains(&Control) ? AttachPending(Control) : nullptr;
  }
  Found->second->Forget();
  Retired_.push_back(std::move(Found->second));
  Pending_.erase(Found);
  TControl& Child = const_cast<TControl&>(Control);
  TQtMirror* Parent = MirrorOf(Child.Parent());
  if (!Parent) return nullptr;
  Child.SetView(nullptr);
  TQtMirror& Made = AttachChild(Child, Parent->ChildContainer());
  // Its place among its siblings, as if it had been made with them.
  const std::vector<TControl*>& Siblings = Child.Parent()->Controls();
  for (auto After = std::find(Siblings.begin(), Siblings.end(), &Child); After != Siblings.end(); ++After)
    if (auto Next = ByControl_.find(*After); *After != &Child && Next != ByControl_.end() &&
                                             Next->second->Widget()->parentWidget() == Made.Widget()->parentWidget()) {
      Made.Widget()->stackUnder(Next->second->Widget());
      break;
    }
  OrderTabStopsSoon();
  return &Made;
}

void TQtFormMirror::CollectTabStops(const TControl& Parent, std::vector<QWidget*>& Stops) const {
  for (const TControl* Child : Parent.Controls()) {
    const auto Found = ByControl_.find(Child);
    if (Found == ByControl_.end()) continue;  // not shown yet: no stop, nor any inside it
    const std::vector<QWidget*> Own = Found->second->TabStops();
    Stops.insert(Stops.end(), Own.begin(), Own.end());
    CollectTabStops(*Child, Stops);
  }
}

void TQtFormMirror::OrderTabStops() {
  TabOrderPosted_ = false;
  if (!Model()) return;
  std::vector<QWidget*> Stops;
  CollectTabStops(Form(), Stops);
  for (size_t At = 1; At < Stops.size(); ++At) QWidget::setTabOrder(Stops[At - 1], Stops[At]);
}

void TQtFormMirror::OrderTabStopsSoon() {
  if (TabOrderPosted_) return;
  TabOrderPosted_ = true;
  QMetaObject::invokeMethod(Window(), [this] { OrderTabStops(); }, Qt::QueuedConnection);
}

void TQtFormMirror::AttachComponents(TMediaBackend* Media) {
  for (TComponent* Owned : Form().Components()) {
    if (Owned->View()) continue;
    if (auto* Menu = dynamic_cast<TPopupMenu*>(Owned))
      ComponentViews_.push_back(std::make_unique<TQtPopupMenuView>(*Menu));
    else if (auto* Player = dynamic_cast<TMediaPlayer*>(Owned); Player && Media)
      ComponentViews_.push_back(std::make_unique<TMediaPlayerLink>(*Player, *Media));
  }
}

bool TQtFormMirror::HandleKey(QObject* Target, QKeyEvent* Key) {
  auto* Widget = qobject_cast<QWidget*>(Target);
  if (!Model() || !Widget || Widget->window() != Window()) return false;
  if (const TShortCut Shortcut = FunctionKey(Key->key())) {
    // A key that runs one of the window's actions is used up; any other goes on to the control
    // (F4 opens a combo box).
    bool Ran = false;
    FromUser([&] { Ran = Form().KeyDown(Shortcut); });
    return Ran;
  }
  switch (Key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return PressButton(false);
    case Qt::Key_Escape: return PressButton(true);
    default: return false;
  }
}

// Enter presses the focused push button, else the form's default one; Escape its cancel one.
bool TQtFormMirror::PressButton(bool CancelKey) {
  TControl* Pressed = nullptr;
  if (!CancelKey)
    if (auto* Focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
      for (const auto& [Control, Mirror] : ByControl_)
        if (Mirror->Widget() == Focused && dynamic_cast<const TButton*>(Control)) Pressed = Mirror->Model();
  if (!Pressed)
    for (const auto& Mirror : Children_) {
      auto* Button = dynamic_cast<TButton*>(Mirror->Model());
      if (Button && Button->AcceptsInput() && (CancelKey ? Button->Cancel() : Button->Default())) Pressed = Button;
    }
  if (!Pressed) return false;
  FromUser([Pressed] { Pressed->Click(); });
  return true;
}

TFrameAsk TQtFormMirror::FrameAsk() const {
  const TForm& Model = Form();
  // The forms are of fixed size: no frame of theirs maximises.
  return {(Model.BorderIcons() & biSystemMenu) != 0,
          (Model.BorderIcons() & biMinimize) != 0 && Model.BorderStyle() == bsSingle};
}

void TQtFormMirror::ApplyWindowFlags() {
  Qt::WindowFlags Flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  switch (Form().BorderStyle()) {
    case bsToolWindow: Flags |= Qt::Tool; break;
    case bsDialog: Flags |= Qt::Dialog; break;
    default: Flags |= Qt::Window; break;
  }
  const TFrameAsk Ask = FrameAsk();
  if (Ask.SystemMenu) Flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (Ask.Minimize) Flags |= Qt::WindowMinimizeButtonHint;
  if (Window()->windowFlags() == Flags) return;
  Window()->setWindowFlags(Flags);  // hides the window
  ApplyVisible();
}

void TQtFormMirror::PrepareNativeWindow() {
  Window()->winId();  // the native window, made with the flags now in force
  // Every other window stays above the main one (and a form that stays on top stays above it
  // only, not above other programs).
  if (QWidget* Owner = Owner_ ? Owner_() : nullptr; Owner && Owner != Window()) {
    Owner->winId();
    Window()->windowHandle()->setTransientParent(Owner->windowHandle());
  }
  AskForFrame(*Window(), FrameAsk());
}

void TQtFormMirror::ApplyVisible() {
  if (!Form().Visible()) {
    if (ActiveForm == this) ActiveForm = nullptr;  // shown again later, it activates anew
    Window()->hide();
    return;
  }
  if (Window()->isVisible()) {
    Window()->raise();
  } else {
    Window()->setWindowModality(Form().Modal() ? Qt::ApplicationModal : Qt::NonModal);
    Window()->move(Form().Left(), Form().Top());
    PrepareNativeWindow();
    Window()->show();  // a window shown comes up on top
    // A form shown takes over as the active one, whatever the window system makes of a window
    // hidden and shown again in one go.
    QTimer::singleShot(0, Window(), [this] { ActivateOnce(); });
  }
  Window()->activateWindow();
}

bool TQtFormMirror::ModalEnded() const {
  return !Model() || !Form().Visible() || Form().ModalResult() != mrNone || Application->Terminated();
}

void TQtFormMirror::RunModalLoop() {
  if (ModalEnded()) return;
  QEventLoop Loop;
  ModalLoop_ = &Loop;
  Loop.exec(QEventLoop::DialogExec);
  ModalLoop_ = nullptr;
}

void TQtFormMirror::Sync(TControlProperty Property) {
  const TForm& Model = Form();
  switch (Property) {
    case TControlProperty::Left:
    case TControlProperty::Top: Window()->move(Model.Left(), Model.Top()); break;
    case TControlProperty::Width:
    case TControlProperty::Height:
    case TControlProperty::BorderStyle: {
      Window()->setFixedSize(std::max(1, Model.ClientWidth()), std::max(1, Model.ClientHeight()));
      if (Property == TControlProperty::BorderStyle) ApplyWindowFlags();
      break;
    }
    case TControlProperty::BorderIcons: ApplyWindowFlags(); break;
    case TControlProperty::Caption: Window()->setWindowTitle(QString::fromStdString(Model.Caption())); break;
    case TControlProperty::Parent: break;  // a window has none
    case TControlProperty::Visible:
    case TControlProperty::ModalResult:
      if (Property == TControlProperty::Visible) ApplyVisible();
      if (ModalLoop_ && ModalEnded()) ModalLoop_->quit();
      break;
    default: TQtMirror::Sync(Property); break;
  }
}
