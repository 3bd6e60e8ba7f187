// Buying a further plot from a map template and selling the plot on show.
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/rtl.h"
#include "state/economy/money.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/message_boxes.h"
#include "state/land/map_file.h"
#include "state/land/plot_purchase.h"
#include "state/land/plot_removal.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"
#include "ui/side_panel/other_tab.h"

namespace {

const char* const PlotCaption = "Pozemek";

// Any answer but Yes counts as a refusal. Both callers ask before they change the state, so they
// can simply return on false.
bool Confirmed(const std::string& Question) {
  return Application->MessageBox(Question, PlotCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void Refuse(const std::string& Text, const std::string& Log) {
  Application->MessageBox(Text, PlotCaption, MB_ICONWARNING);
  WriteLog(Log);
}

// The template chosen in ListBox1, read in full before anything changes.
std::optional<TMapBytes> ReadChosenTemplate(TForm1& Form) {
  // With nothing selected the index is -1, so both ends of the range are checked before the list
  // is read.
  const int Chosen = Form.ListBox1.ItemIndex();
  if (Chosen < 0 || Chosen >= Form.ListBox1.Items().Count()) {
    Refuse("Nevybral jste žádnou mapu pozemku.", "Pozemek nekoupen: nebyla vybrána mapa");
    return std::nullopt;
  }
  // The list entries carry no extension. The path is relative, so the read depends on the program
  // folder being the current one.
  const std::string FileName = "Mapy\\" + Form.ListBox1.Items()[Chosen] + ".map";
  try {
    return ReadMapBytes(FileName);
  } catch (const EInOutError& E) {
    Refuse("Mapu pozemku nelze přečíst, pozemek nebyl koupen.", "Pozemek nekoupen: " + std::string(E.what()));
    return std::nullopt;
  }
}

}  // namespace

// The checks run from cheapest to most final: permission, plot limit, the player's consent, then
// the template. An empty template means ReadChosenTemplate has already told the player why, so
// nothing more is shown here.
void BuyPlot(TForm1& Form) {
  if (!MayBuyPlot()) return RefreshScreen();  // a button left enabled: it shows the price again
  if (State.PlotCount >= MaxPlotCount) {
    Refuse("Víc pozemků už mít nemůžete.", "Pozemek nekoupen: víc pozemků mít nelze");
    return;
  }
  if (!Confirmed("Opravdu chcete koupit tento pozemek za " + IntToStr(State.PlotPrice) + "Kč?")) return;
  WriteLog("Začátek kupování pozemku");
  const std::optional<TMapBytes> Template = ReadChosenTemplate(Form);
  if (!Template) return;
  // On a failed save the log keeps its start line without the closing one, and the screen is not
  // refreshed.
  try {
    AddPlotFromTemplate(*Template);
  } catch (const EInOutError& Error) {
    ShowFileFailure("Pozemek nebyl koupen, jeho mapu nelze uložit!", PlotCaption, Error);
    return;
  }
  WriteLog("Konec kupování pozemku");
  RefreshScreen();
}

void SellShownPlot(TForm1&) {
  // A button left enabled: it shows again that this plot is not for sale.
  if (!MaySellShownPlot()) return RefreshScreen();
  // The player gets the price less a fifth, in whole crowns. The fifth is rounded down, so a
  // PlotPrice of 10003 loses 2000 and pays 8003.
  const int64_t Price = State.PlotPrice - State.PlotPrice / 5;
  if (!Confirmed("Doopravdy chcete prodat tento pozemek? Dostanete za něj " + IntToStr(Price) + "Kč.")) return;
  WriteLog("Začátek prodeje pozemku");
  AddMoney(mkOther, Price);
  // The company value drops by the full price, not by the amount paid out: at 10000 the cash gains
  // 8000 and the value loses 10000.
  State.CompanyValue -= State.PlotPrice;
  RemoveShownPlot();
  Application->MessageBox("Pozemek byl prodán.", PlotCaption, MB_ICONINFORMATION);
  WriteLog("Konec prodeje pozemku");
  RefreshScreen();
}
