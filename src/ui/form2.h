#pragma once
// The second window: a small modal dialog with four pages (newspaper, character choice, save
// page, settings), one group box each.
#include "platform/controls/controls.h"

class TForm2 : public TForm {
 public:
  TForm2();

  TGroupBox GroupBox1{this, "GroupBox1"};  // newspaper
  TGroupBox GroupBox2{this, "GroupBox2"};  // character choice
  TGroupBox GroupBox3{this, "GroupBox3"};  // save page
  TGroupBox GroupBox4{this, "GroupBox4"};  // settings

  // Save page.
  TProgressBar ProgressBar1{this, "ProgressBar1", &GroupBox3};
};

extern TForm2* Form2;
