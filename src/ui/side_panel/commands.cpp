// The first command row of the side panel: each button runs the command of the tab in front.
#include <array>

#include "platform/rtl.h"
#include "ui/main_window/form1.h"
#include "ui/side_panel/tabs/commands.h"

namespace {

using TTabBranch = void (*)(TForm1& Form, int Button, TObject* Sender);

// The tab index is used directly as the position here, so the order must be that of the tabs:
// index 4 runs the staff commands.
constexpr std::array<TTabBranch, 6> TabBranches{RunAnimalsTabButton, RunBuildingsTabButton, RunFamilyTabButton,
                                                RunMoneyTabButton,   RunStaffTabButton,     RunOtherTabButton};

void RunButton(TForm1& Form, int Button, TObject* Sender) {
  const int Tab = Form.TabControl1.TabIndex();
  // An index of -1 or one past the table runs nothing.
  if (Tab >= 0 && Tab < static_cast<int>(TabBranches.size())) TabBranches[Tab](Form, Button, Sender);
}

}  // namespace

void TForm1::SpeedButton9Click(TObject* Sender) { RunButton(*this, 9, Sender); }
void TForm1::SpeedButton10Click(TObject* Sender) {
  // Seeded before the command because on the animals tab this button mates, and the pig, goose,
  // hen and rabbit litters draw from Random. It happens whichever tab is in front.
  Randomize();
  RunButton(*this, 10, Sender);
}
void TForm1::SpeedButton11Click(TObject* Sender) { RunButton(*this, 11, Sender); }
void TForm1::SpeedButton12Click(TObject* Sender) { RunButton(*this, 12, Sender); }
void TForm1::SpeedButton13Click(TObject* Sender) { RunButton(*this, 13, Sender); }
void TForm1::SpeedButton14Click(TObject* Sender) { RunButton(*this, 14, Sender); }
void TForm1::SpeedButton15Click(TObject* Sender) { RunButton(*this, 15, Sender); }
void TForm1::SpeedButton16Click(TObject* Sender) { RunButton(*this, 16, Sender); }
