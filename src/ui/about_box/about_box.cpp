/*
 * Builds a fixed-size dialog in code: a panel with four labels, and below it one button whose
 * click closes the form. The global pointer starts null, so a form has to be made and stored there
 * before ShowModal is called through it.
 */
#include "ui/about_box/about_box.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox() : TForm("AboutBox") {
  SetCaption("O hře");
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetVisible(false);
  SetClientSize(298, 213);
  CenterOnScreen();

  Panel1.SetBounds(8, 8, 281, 161);
  ProductName.SetBounds(16, 16, 249, 24);
  ProductName.SetCaption("Brumo");
  // TitleFont is a separate copy, so the new height and weight reach the label only through
  // SetFont.
  TFont TitleFont = ProductName.Font();
  TitleFont.Height = 21;
  TitleFont.Bold = true;
  ProductName.SetFont(TitleFont);
  Version.SetBounds(16, 48, 249, 16);
  Version.SetCaption("Verze 1.0");
  Copyright.SetBounds(16, 72, 249, 16);
  Copyright.SetCaption("Vývojový tým Brumo");
  Comments.SetBounds(16, 96, 249, 56);
  Comments.SetAutoSize(false);
  // The label does not wrap by itself.
  Comments.SetCaption("Hospodaření na statku od prvního roku\ndo padesátého, čtvrtletí po čtvrtletí.");

  OKButton.SetBounds(88, 180, 121, 25);
  OKButton.SetCaption("Beru na vědomí!!!");
  OKButton.SetHint("Click!!!");
  OKButton.SetShowHint(true);
  OKButton.SetDefault(true);
  OKButton.OnClick = [this](TObject* Sender) { OKButtonClick(Sender); };
}

void TAboutBox::OKButtonClick(TObject*) { Close(); }
