// The second window's handlers bound to its controls, its activation and its close query.
#include "ui/second_window/form2.h"

namespace {

// Connects the second window's controls to the TForm2 methods that serve them. Bind wraps a method
// and its form in a closure, which keeps a plain pointer and so must not outlive the form.
// BindHandlers runs once, from the constructor.
TNotifyEvent Bind(TForm2* Form, void (TForm2::*Handler)(TObject*)) {
  return [Form, Handler](TObject* Sender) { (Form->*Handler)(Sender); };
}

}  // namespace

void TForm2::BindHandlers() {
  OnActivate = Bind(this, &TForm2::FormActivate);
  // The flag is read when the query comes, not when it is bound; outside ClosePage it is false and
  // closing is refused.
  OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = ClosingByOwnButton_; };

  ListBox1.OnClick = Bind(this, &TForm2::ListBox1Click);
  ListBox2.OnClick = Bind(this, &TForm2::ListBox2Click);
  Button1.OnClick = Bind(this, &TForm2::Button1Click);
  Button2.OnClick = Bind(this, &TForm2::Button2Click);

  Button3.OnClick = Bind(this, &TForm2::Button3Click);
  Button4.OnClick = Bind(this, &TForm2::Button4Click);
  Button5.OnClick = Bind(this, &TForm2::Button5Click);

  ListBox3.OnClick = Bind(this, &TForm2::ListBox3Click);
  Edit3.OnChange = Bind(this, &TForm2::Edit3Change);
  Button8.OnClick = Bind(this, &TForm2::Button8Click);
  Button9.OnClick = Bind(this, &TForm2::Button9Click);
  Button10.OnClick = Bind(this, &TForm2::Button10Click);

  Button6.OnClick = Bind(this, &TForm2::Button6Click);
  Button7.OnClick = Bind(this, &TForm2::Button7Click);
}
