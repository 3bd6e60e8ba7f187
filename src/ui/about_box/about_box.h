/*
 * Declares a form that holds its controls as members; Panel1 comes before the labels because they
 * take it as their parent.
 */
#pragma once
// The about box "O hře".
#include "platform/controls/controls.h"

class TAboutBox : public TForm {
 public:
  TAboutBox();

  TGroupBox Panel1{this, "Panel1"};
  TLabel ProductName{this, "ProductName", &Panel1};
  TLabel Version{this, "Version", &Panel1};
  TLabel Copyright{this, "Copyright", &Panel1};
  TLabel Comments{this, "Comments", &Panel1};
  TButton OKButton{this, "OKButton"};

  void OKButtonClick(TObject* Sender);
};

extern TAboutBox* AboutBox;
