// Staff paid well below their demand threaten to leave; the player raises the wage, lets free
// staff replace the leavers or hires new people.
#include <array>
#include <cstdint>
#include <string>

#include "platform/host.h"
#include "platform/rtl.h"
#include "state/config.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/economy/money.h"
#include "turn/frame/phases.h"
#include "turn/frame/boxes.h"

namespace {

struct TStaffTexts {
  const char* LogLine;
  const char* QuestionBeforeCount;
  const char* QuestionAfterCount;
  const char* WageBeforeAmount;
  const char* Replaced;
  const char* NoFreeStaff;
  const char* Hired;
  const char* NobodyLeaves;
};

constexpr std::array<TStaffTexts, EmployeeKindCount> StaffTexts{{
    {
        "Dělníci chtěli zvýšit plat",
        "Dělníci mají moc malý plat, a proto chtějí odejít. Odejít chce ",
        " dělníků. Zvýšíš jim plat?",
        "Plat dělníka je tedy ",
        "Volní dělníci nahradili pracující, kteří odešli, a vše jde zase dál...",
        "Nemáš volné dělníky, kteří by pracovali místo těchto. Buď najmeš nové nebo zvýšíš plat. Chceš je najmout?",
        "Najmul si tedy nové dělníky. Myslím si ale, že levnější bylo zvýšit jim plat.",
        "Dělníci chtějí zvýšit plat, ale zatím nikdo nechce odejít. Takže ho zvyšovat nemusíš.",
    },
    {
        "Zaměstnanci elektrárny chtěli zvýšit plat",
        "Zaměstanci elektrárny mají moc malý plat, a proto chtějí odejít. Odejít chce ",
        " zaměstanců elektrárny. Zvýšíš jim plat?",
        "Plat zaměstance elektrárny je tedy ",
        "Volní zaměstanci elektrárny nahradili pracující, kteří odešli, a vše jde zase dál...",
        "Nemáš volné zaměstance elektrárny, kteří by pracovali místo těchto. Buď najmeš nové nebo zvýšíš plat. Chceš je najmout?",
        "Najmul si tedy nové zaměstance elektrárny. Myslím si ale, že levnější bylo zvýšit jim plat.",
        "Zaměstanci elektrárny chtějí zvýšit plat, ale zatím nikdo nechce odejít. Takže ho zvyšovat nemusíš.",
    },
    {
        "Zaměstanci vodárny chtěli zvýšit plat",
        "Zaměstanci vodárny mají moc malý plat, a proto chtějí odejít. Odejít chce ",
        " zaměstanců vodárny. Zvýšíš jim plat?",
        "Plat zaměstance vodárny je tedy ",
        "Volní zaměstanci vodárny nahradili pracující, kteří odešli, a vše jde zase dál...",
        "Nemáš volné zaměstance vodárny, kteří by pracovali místo těchto. Buď najmeš nové nebo zvýšíš plat. Chceš je najmout?",
        "Najmul si tedy nové zaměstance vodárny. Myslím si ale, že levnější bylo zvýšit jim plat.",
        "Zaměstanci vodárny chtějí zvýšit plat, ale zatím nikdo nechce odejít. Takže ho zvyšovat nemusíš.",
    },
    {
        "Veterináři chtěli zvýšit plat",
        "Veterináři mají moc malý plat, a proto chtějí odejít. Odejít chce ",
        " veterinářů. Zvýšíš jim plat?",
        "Plat veterináře je tedy ",
        "Volní veterináři nahradili pracující, kteří odešli, a vše jde zase dál...",
        "Nemáš volné veterináře, kteří by pracovali místo těchto. Buď najmeš nové nebo zvýšíš plat. Chceš je najmout?",
        "Najmul si tedy nové veterináře. Myslím si ale, že levnější bylo zvýšit jim plat.",
        "Veterináři chtějí zvýšit plat, ale zatím nikdo nechce odejít. Takže ho zvyšovat nemusíš.",
    },
}};

constexpr const char* Caption = "Platy";
// Staff put up with a demand up to this much above their wage.
constexpr int64_t ToleratedGap = 250;

// Free work units that stand for one leaver: a worker counts 10 here, anyone else 1.
int32_t UnitsPerLeaver(int Kind) { return Kind == ekWorker ? 10 : 1; }

// How many of Count want to leave; the larger the gap above the tolerated one, the more.
int64_t DrawLeavers(int32_t Count, int64_t Gap) {
  const int64_t Draw = Random(Count);
  if (Gap < 350) return Draw / 5;
  if (Gap < 750) return Draw / 4;
  if (Gap < 1250) return Draw / 3;
  if (Gap < 1750) return Draw / 2;
  return Draw;
}

void RaiseWage(int Kind) {
  State.EmployeeWage[Kind] = State.EmployeeWageDemand[Kind];
  ShowInformation(StaffTexts[Kind].WageBeforeAmount + IntToStr(State.EmployeeWage[Kind]) + "Kč.", Caption);
}

// New people come one unit step at a time, each paid a wage at once, until the leavers'
// units are covered; the units left over beyond whole leavers are what stays free.
void HireReplacements(int Kind, int64_t Leavers) {
  const int32_t Units = UnitsPerLeaver(Kind);
  int32_t& Free = State.FreeWorkUnits[Kind];
  do {
    Free += Units;
    AddMoney(mkEmployees, -int64_t{State.EmployeeWage[Kind]});
  } while (Free < Units * Leavers);
  Free %= Units;
  ShowInformation(StaffTexts[Kind].Hired, Caption);
}

void RefuseRaise(int Kind, int64_t Leavers) {
  const int64_t UnitsNeeded = UnitsPerLeaver(Kind) * Leavers;
  if (UnitsNeeded <= State.FreeWorkUnits[Kind]) {
    State.FreeWorkUnits[Kind] -= static_cast<int32_t>(UnitsNeeded);
    ShowInformation(StaffTexts[Kind].Replaced, Caption);
  } else if (AskYesNo(StaffTexts[Kind].NoFreeStaff, Caption)) {
    HireReplacements(Kind, Leavers);
  } else {
    RaiseWage(Kind);
  }
}

// The head count never changes here: leavers are replaced by free staff or new people, or
// they stay for the higher wage.
void HandleSalaryDemand(int Kind) {
  const int64_t Gap = int64_t{State.EmployeeWageDemand[Kind]} - State.EmployeeWage[Kind] - ToleratedGap;
  if (Gap <= 0 || State.EmployeeCount[Kind] <= 0) return;
  if (Config.AutoRaiseWages != 0) {
    State.EmployeeWage[Kind] = State.EmployeeWageDemand[Kind];
    return;
  }
  const TStaffTexts& Texts = StaffTexts[Kind];
  WriteLog(Texts.LogLine);
  Application->ProcessMessages();
  const int64_t Leavers = DrawLeavers(State.EmployeeCount[Kind], Gap);
  if (Leavers == 0) {
    ShowMinorInformation(Texts.NobodyLeaves, Caption);
    return;
  }
  const std::string Question = Texts.QuestionBeforeCount + IntToStr(Leavers) + Texts.QuestionAfterCount;
  if (AskYesNo(Question, Caption))
    RaiseWage(Kind);
  else
    RefuseRaise(Kind, Leavers);
}

}  // namespace

void HandleSalaryDemands() {
  for (int Kind = ekWorker; Kind <= ekVet; ++Kind) HandleSalaryDemand(Kind);
}
