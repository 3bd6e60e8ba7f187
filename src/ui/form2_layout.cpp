/*
 * Stacks the four pages at full client size and hides them all, so one must be made visible before
 * the dialog has a page to show.
 */
#include "ui/form2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm("Form2") {
  SetBorderStyle(bsToolWindow);
  SetBorderIcons(0);
  SetFormStyle(fsStayOnTop);
  TFont Font;
  Font.Name = "MS Sans Serif";
  Font.Height = 11;
  Font.Charset = EASTEUROPE_CHARSET;
  SetFont(Font);
  SetVisible(false);
  SetClientSize(369, 329);
  for (TGroupBox* Page : {&GroupBox1, &GroupBox2, &GroupBox3, &GroupBox4}) {
    Page->SetBounds(0, 0, 369, 329);
    Page->SetVisible(false);
  }
  ProgressBar1.SetBounds(64, 296, 241, 17);
  ProgressBar1.SetMax(766);
  ProgressBar1.SetVisible(false);
}
