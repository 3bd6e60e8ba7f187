/*
 * The outer size is the one kept, and the client size is derived from it through the frame of the
 * border style. A modal showing ends through ModalResult_ or visibility: Close sets both, and
 * ShowModal tidies up and returns the result.
 */
#include "platform/controls/form.h"

#include "platform/controls/actions.h"
#include "platform/host.h"

namespace {
// Frame of a window on our desktops: 3 pixels on each side, a title bar above.
constexpr int SideFrame = 3;
constexpr int TitleFrame = 20;       // plus the top side: 23 from the outer corner to the client area
constexpr int ToolTitleFrame = 16;   // the narrow title of a tool window
}  // namespace

TForm::TForm(std::string Name) : TControl(nullptr, std::move(Name)) {
  SetVisible(false);
  SetClientSize(0, 0);
}

int TForm::FrameWidth() const { return 2 * SideFrame; }

int TForm::FrameHeight() const {
  // A title bar gives 2 * 3 + 20 = 26, a tool window 2 * 3 + 16 = 22.
  return 2 * SideFrame + (BorderStyle_ == bsToolWindow ? ToolTitleFrame : TitleFrame);
}

void TForm::SetClientWidth(int Value) { SetWidth(Value + FrameWidth()); }
void TForm::SetClientHeight(int Value) { SetHeight(Value + FrameHeight()); }

void TForm::SetClientSize(int Width, int Height) {
  SetClientHeight(Height);
  SetClientWidth(Width);
}

void TForm::SetBorderStyle(TFormBorderStyle Value) {
  // The client size must be read before the style changes, because the frame height depends on it.
  // A client height of 100 has an outer height of 126 as bsSingle and 122 as bsToolWindow.
  int OldClientWidth = ClientWidth(), OldClientHeight = ClientHeight();
  if (Update(BorderStyle_, Value, TControlProperty::BorderStyle)) SetClientSize(OldClientWidth, OldClientHeight);
}

void TForm::SetBorderIcons(int Value) { Update(BorderIcons_, Value, TControlProperty::BorderIcons); }
void TForm::SetFormStyle(TFormStyle Value) { Update(FormStyle_, Value, TControlProperty::FormStyle); }

void TForm::CenterOnScreen() {
  // Each half is rounded down by itself: screen 1024 and width 301 give 512 - 150 = 362, not 361.
  // A form larger than the screen gets a negative position.
  SetLeft(Application->ScreenWidth() / 2 - Width() / 2);
  SetTop(Application->ScreenHeight() / 2 - Height() / 2);
}

int TForm::ShowModal() {
  // The form is hidden and no longer modal however the host returns.
  struct TModalScope {
    TForm& Form;
    explicit TModalScope(TForm& Shown) : Form(Shown) {
      Form.Modal_ = true;
      Form.SetVisible(true);
    }
    // Being a destructor, this also runs when the host throws.
    ~TModalScope() {
      Form.Modal_ = false;
      Form.SetVisible(false);
    }
  };
  // A result left from an earlier showing would end the host's loop at once.
  ModalResult_ = mrNone;
  {
    TModalScope Scope(*this);
    Application->ShowModal(*this);
  }
  if (ModalResult_ == mrNone) ModalResult_ = mrCancel;
  return ModalResult_;
}

void TForm::SetModalResult(int Value) { Update(ModalResult_, Value, TControlProperty::ModalResult); }

bool TForm::CloseQuery() {
  bool CanClose = true;
  if (OnCloseQuery) OnCloseQuery(this, CanClose);
  return CanClose;
}

bool TForm::Close() {
  if (!CloseQuery()) return false;
  if (Modal_ && ModalResult_ == mrNone) SetModalResult(mrCancel);
  SetVisible(false);
  return true;
}

void TForm::Activate() { Fire(OnActivate); }

bool TForm::KeyDown(TShortCut Key) {
  if (!AcceptsInput()) return false;
  // The first action list that handles the key ends the search, so one press runs at most one
  // list's action.
  for (TComponent* Owned : Components())
    if (auto* List = dynamic_cast<TActionList*>(Owned); List && List->HandleShortCut(Key)) return true;
  return false;
}

void TForm::SetActiveControl(TControl* Control) { ActiveControl_ = Control; }
