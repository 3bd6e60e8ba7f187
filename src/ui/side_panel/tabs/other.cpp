// The other tab: plots, the parties and their taxes, the newspaper, food and the inspection.
#include <array>
#include <string>

#include "platform/files.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "state/land/plot_purchase.h"
#include "state/land/plot_removal.h"
#include "ui/main_window/form1.h"
#include "ui/side_panel/look.h"
#include "ui/side_panel/tabs/tabs.h"

namespace {

// Rebuilds one side-panel tab in a single pass from the global State. BuildOtherTab first hides
// what other tabs show, then dresses speed buttons 9 to 14, refills the plot template list and
// finishes with the party labels. Nothing is written back to State here, so the controls keep the
// figures of the last rebuild until the next one.
constexpr std::array<TButtonLook, 4> OtherButtons{{
    {9, 0, "Koupit pozemek", "pozemekk"},
    {10, 0, "Prodat pozemek", "pozemekp"},
    {11, 0, "Darovat peníze", "darovat"},
    {12, 0, "Noviny", "noviny"},
}};

// The position is the party number, so the order must match the indices of State.PartyExists and
// State.PartyPopularity.
constexpr std::array<const char*, PartyCount> PartyCaptions{"Obec:", "Vláda:", "EFS:",  "Církev:",
                                                            "Rusko:", "USA:", "SAN:", "U.F.O.:"};

void FillPlotTemplates(TForm1& Form) {
  TListBox& List = Form.ListBox1;
  List.Items().Clear();
  // The mask guarantees the ending, so cutting four characters turns "Mapa1.map" into "Mapa1".
  for (const TSearchRec& Entry : FindFiles("Mapy\\*.map", faAnyFile))
    if ((Entry.Attr & faDirectory) == 0) List.Items().Add(Entry.Name.substr(0, Entry.Name.size() - 4));
  // Clearing the items dropped the selection; setting it from code does not run the list's click
  // handler.
  List.SetItemIndex(0);
}

void ShowParties(TForm1& Form) {
  for (int Party = ptVillage; Party < PartyCount; ++Party) {
    // The labels are found by name, so their numbers must follow the party numbers: party 3 writes
    // to Label93.
    TLabel& Label = *Form.FindComponentAs<TLabel>("Label" + std::to_string(90 + Party));
    if (Party != ptVillage) Label.SetVisible(State.PartyExists[Party] == 1);
    Label.SetCaption(PartyCaptions[Party] + IntToStr(State.PartyPopularity[Party]));
  }
  Form.Label114.SetVisible(State.PartyExists[ptGovernment] == 1);
  Form.Label115.SetVisible(State.PartyExists[ptEfs] == 1);
  Form.Label114.SetCaption("Vláda: " + IntToStr(State.GovTaxRate) + "%");
  Form.Label115.SetCaption("EFS: " + IntToStr(State.EfsTaxRate) + "%");
  Form.Button4.SetEnabled(State.PartyExists[ptEfs] == 1);
  const bool Member = State.EfsMember == 1;
  Form.Button4.SetCaption(Member ? "Vystoupit z EFS" : "Vstoupit do EFS");
  Form.Button4.SetHint(Member ? "Už mě nebaví pořád platit daně" : "Už mě nebaví pořád platit za zvířata víc");
}

}  // namespace

void BuildOtherTab(TForm1& Form) {
  WriteLog("Přepnuto na panel Ostatní");
  Form.RadioGroup1.Hide();
  Form.RadioGroup2.Hide();
  Form.Imagem.Hide();
  ShowOnlyFigureBoxes(Form, {9, 10});
  HideCountRow(Form);
  ResetButtons(Form, 9, 14);
  // Group 0 turns these into push buttons that do not latch. ResetButtons must release them first,
  // because a button taken into group 0 while down stays down.
  for (int N = 9; N <= 14; ++N) Form.SpeedButton(N)->SetGroupIndex(0);
  ShowButtons(Form, 15, 20, false);
  for (const TButtonLook& Look : OtherButtons) ApplyButtonLook(Form, Look);
  ApplyButtonLook(Form, {13, 1, "Jídlo", "jidlo"});
  const bool Inspected = State.InspectionDone == 1;
  ApplyButtonLook(Form, {14, 0, Inspected ? "Opravit vše" : "Inspekce statiků", Inspected ? "opravitvse" : "statici"});
  Form.Label86.SetCaption("Cena:" + IntToStr(State.PlotPrice) + "Kč");
  FillPlotTemplates(Form);
  // ResetButtons switched the buttons on, so these checks have to come after it.
  Form.SpeedButton9.SetEnabled(MayBuyPlot());
  // The only plot is never sold: there would be no land left to show.
  Form.SpeedButton10.SetEnabled(MaySellShownPlot());
  ShowParties(Form);
}
