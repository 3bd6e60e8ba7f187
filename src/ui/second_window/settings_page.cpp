// The settings page: the four settings of "config.sav", opened by "Nastavení" (F3).
#include <cstdint>

#include "platform/files.h"
#include "platform/host.h"
#include "state/config.h"
#include "state/log.h"
#include "state/message_boxes.h"
#include "ui/second_window/dialog_pages.h"
#include "ui/main_window/form1.h"
#include "ui/second_window/form2.h"
#include "ui/main_window/music.h"

namespace {

uint8_t Ticked(const TCheckBox& Box) { return Box.Checked() ? 1 : 0; }

}  // namespace

void TForm1::A4Execute(TObject*) {
  if (!Form2) return;
  // A stored value other than 1 shows as unticked, and confirming the page then writes it back as
  // 0.
  Form2->CheckBox1.SetChecked(Config.ShowMinorEvents == 1);
  Form2->CheckBox2.SetChecked(Config.AutoRaiseWages == 1);
  Form2->CheckBox3.SetChecked(Config.PlayMusic == 1);
  Form2->RadioGroup1.SetItemIndex(Config.NewsNotice);
  WriteLog("Kliknuto na tlačítko nastavení");
  ShowDialogPage(SettingsPage);
}

void TForm2::Button6Click(TObject*) {
  // SaveConfig takes no argument, so the new values go into Config first; this copy puts the old
  // ones back if the write throws.
  const TConfig Before = Config;
  Config.ShowMinorEvents = Ticked(CheckBox1);
  Config.AutoRaiseWages = Ticked(CheckBox2);
  Config.PlayMusic = Ticked(CheckBox3);
  // With no radio button chosen ItemIndex is -1, which the cast would turn into 255; the earlier
  // NewsNotice is kept instead.
  if (RadioGroup1.ItemIndex() >= 0) Config.NewsNotice = static_cast<uint8_t>(RadioGroup1.ItemIndex());
  try {
    SaveConfig();
  } catch (const EInOutError& Error) {
    // The page stays open for another try or "Opustit bez uložení".
    Config = Before;
    ShowFileFailure("Nastavení nebylo uloženo!", "Nastavení", Error);
    return;
  }
  if (Config.PlayMusic == 1) PlayRandomMusic();
  ClosePage();
  WriteLog("Nastavení uloženo");
  if (Form1) Form1->ReDraw();
}

// Nothing needs undoing: ticks change only the controls, and A4Execute refills them from Config at
// the next opening.
void TForm2::Button7Click(TObject*) {
  WriteLog("Nastavení nebylo uloženo");
  ClosePage();
}
