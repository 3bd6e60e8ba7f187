// The side panel's handlers bound to its tab control, kind list, fields and command row.
#include "ui/main_window/form1.h"

namespace {

// The handler's type is deduced as a pointer to a member of TForm1, so one template serves all the
// plain click and change events below.
template <class THandler>
TNotifyEvent Bind(TForm1* Form, THandler Handler) {
  // The event holds a bare pointer to the form and does not own it, so the form must still exist
  // whenever the event fires. Sender is passed on unchanged for handlers that look at it.
  return [Form, Handler](TObject* Sender) { (Form->*Handler)(Sender); };
}

}  // namespace

void TForm1::BindSidePanelHandlers() {
  TabControl1.OnChange = Bind(this, &TForm1::TabControl1Change);
  // Written out because Bind makes events with a single argument. AllowChange goes through by
  // reference, so the handler's answer gets back to the tab control.
  TabControl1.OnChanging = [this](TObject* Sender, bool& AllowChange) { TabControl1Changing(Sender, AllowChange); };
  RadioGroup1.OnClick = Bind(this, &TForm1::RadioGroup1Click);
  // This handler may correct its own field, which fires the same event again. It relies on
  // AssigningOwnValue to return at once then.
  SpinEdit1.OnChange = Bind(this, &TForm1::SpinEdit1Change);
  SpinEdit2.OnChange = Bind(this, &TForm1::SpinEdit2Change);
  SpinEdit3.OnChange = Bind(this, &TForm1::SpinEdit3Change);
  SpinEdit5.OnChange = Bind(this, &TForm1::SpinEdit5Change);
  SpinEdit6.OnChange = Bind(this, &TForm1::SpinEdit6Change);
  Button5.OnClick = Bind(this, &TForm1::Button5Click);
  Button2.OnClick = Bind(this, &TForm1::Button2Click);
  Button3.OnClick = Bind(this, &TForm1::Button3Click);
  Button4.OnClick = Bind(this, &TForm1::Button4Click);
  Label90.OnClick = Bind(this, &TForm1::Label90Click);
  Label91.OnClick = Bind(this, &TForm1::Label91Click);
  Label92.OnClick = Bind(this, &TForm1::Label92Click);
  Label93.OnClick = Bind(this, &TForm1::Label93Click);
  Label94.OnClick = Bind(this, &TForm1::Label94Click);
  Label95.OnClick = Bind(this, &TForm1::Label95Click);
  Label96.OnClick = Bind(this, &TForm1::Label96Click);
  Label97.OnClick = Bind(this, &TForm1::Label97Click);
  SpeedButton9.OnClick = Bind(this, &TForm1::SpeedButton9Click);
  SpeedButton10.OnClick = Bind(this, &TForm1::SpeedButton10Click);
  SpeedButton11.OnClick = Bind(this, &TForm1::SpeedButton11Click);
  SpeedButton12.OnClick = Bind(this, &TForm1::SpeedButton12Click);
  SpeedButton13.OnClick = Bind(this, &TForm1::SpeedButton13Click);
  SpeedButton14.OnClick = Bind(this, &TForm1::SpeedButton14Click);
  SpeedButton15.OnClick = Bind(this, &TForm1::SpeedButton15Click);
  SpeedButton16.OnClick = Bind(this, &TForm1::SpeedButton16Click);
  // Buttons 9 to 16 go to the command of the tab in front. From here to 20 the handlers do not
  // look at the tab: 17 to 19 go by the partner's status and 20 by the dog's age.
  SpeedButton17.OnClick = Bind(this, &TForm1::SpeedButton17Click);
  SpeedButton18.OnClick = Bind(this, &TForm1::SpeedButton18Click);
  SpeedButton19.OnClick = Bind(this, &TForm1::SpeedButton19Click);
  SpeedButton20.OnClick = Bind(this, &TForm1::SpeedButton20Click);
  RadioGroup2.OnClick = Bind(this, &TForm1::RadioGroup2Click);
  Edit1.OnChange = Bind(this, &TForm1::Edit1Change);
  Button1.OnClick = Bind(this, &TForm1::Button1Click);
}
