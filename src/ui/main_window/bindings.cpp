// The main window's handlers bound to its controls, actions, timer and close box.
#include "ui/main_window/form1.h"

namespace {

// Wraps a member function as an event handler. The lambda keeps the bare Form pointer, so the form
// must outlive every control that can still fire the event. Inside the template, TForm means the
// deduced window class, not the platform's base class.
template <class TForm, class THandler>
TNotifyEvent Bind(TForm* Form, THandler Handler) {
  return [Form, Handler](TObject* Sender) { (Form->*Handler)(Sender); };
}

}  // namespace

void TForm1::BindHandlers() {
  DXTimer1.OnTimer = Bind(this, &TForm1::DXTimer1Timer);
  DXDraw1.OnClick = Bind(this, &TForm1::DXDraw1Click);

  BitBtn1.OnClick = Bind(this, &TForm1::BitBtn1Click);
  BitBtn2.OnClick = Bind(this, &TForm1::BitBtn2Click);
  BitBtn3.OnClick = Bind(this, &TForm1::BitBtn3Click);
  BitBtn4.OnClick = Bind(this, &TForm1::BitBtn4Click);
  BitBtn5.OnClick = Bind(this, &TForm1::BitBtn5Click);
  BitBtn6.OnClick = Bind(this, &TForm1::BitBtn6Click);
  ListBox2.OnClick = Bind(this, &TForm1::ListBox2Click);

  A1.OnExecute = Bind(this, &TForm1::A1Execute);
  A2.OnExecute = Bind(this, &TForm1::A2Execute);
  A5.OnExecute = Bind(this, &TForm1::A5Execute);
  A6.OnExecute = Bind(this, &TForm1::A6Execute);
  A7.OnExecute = Bind(this, &TForm1::A7Execute);
  A8.OnExecute = Bind(this, &TForm1::A8Execute);

  // Bind passes on only Sender, so this event needs its own lambda. CanClose stays a reference,
  // which lets a refusal in FormCloseQuery reach the window.
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  BindSidePanelHandlers();
  BindGameStartHandlers();
  BindPopupMenuHandlers();
}
