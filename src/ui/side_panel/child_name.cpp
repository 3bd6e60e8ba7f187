// The newborn's name box: "OK" only with a name typed; the name given to the slot the birth
// filled, and the controls that the box locked given back.
#include "state/game_state.h"
#include "state/log.h"
#include "ui/main_window/form1.h"
#include "ui/main_window/prompt_locks.h"

void TForm1::Edit1Change(TObject*) { Button1.SetEnabled(!Edit1.Text().empty()); }

void TForm1::Button1Click(TObject*) {
  const std::string& Name = Edit1.Text();
  if (Name.empty()) return;  // a child without a name would leave its slot free for the next birth
  for (int Slot = 0; Slot <= State.ChildName.High; ++Slot) {
    if (!State.ChildName[Slot].empty()) continue;
    State.ChildName[Slot] = Name;
    break;
  }
  GroupBox11.Hide();
  Imagem.Show();
  ApplyPromptLocks(*this, OpenPrompts(*this));
  WriteLog("Potvrzeno jméno narozeného dítěte na: " + Name);
  TabControl1Change(&Button1);
}
