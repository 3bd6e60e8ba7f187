// The connect and disconnect items of the map popup.
#include "state/buildings/building_state.h"
#include "state/buildings/disconnect.h"
#include "state/buildings/connections.h"
#include "ui/map_popup/group.h"
#include "ui/main_window/form1.h"
#include "state/buildings/connections.h"
#include "ui/map_popup/group.h"

// The three parts hand on their Sender, which RunGroupPart compares with PMP2V: a part clicked by
// itself refreshes the screen, one run by the group does not.
void TForm1::PMP2EClick(TObject* Sender) { RunGroupPart(Sender, PMP2V, ConnectElectricity); }
void TForm1::PMP2OClick(TObject* Sender) { RunGroupPart(Sender, PMP2V, ConnectWater); }
void TForm1::PMP2ZClick(TObject* Sender) { RunGroupPart(Sender, PMP2V, ConnectStaff); }

void TForm1::PMP2VClick(TObject*) {
  const TBuilding* Building = SelectedBuildingRecord();
  if (!Building) return;
  // The staff part comes last: a kind without staff must fail before anything is connected.
  if (PMP2Z.Visible()) RequireStaffCategory(Building->Kind);
  // Parts run in the order listed, and those hidden in the menu are skipped.
  RunVisibleGroupParts(*this, PMP2V,
                       {{PMP2E, &TForm1::PMP2EClick}, {PMP2O, &TForm1::PMP2OClick},
                        {PMP2Z, &TForm1::PMP2ZClick}},
                       "Vše připojeno");
}

// Mirrors the connect items, with PMO2V as the group item that holds back the refresh.
void TForm1::PMO2EClick(TObject* Sender) { RunGroupPart(Sender, PMO2V, DisconnectElectricity); }
void TForm1::PMO2OClick(TObject* Sender) { RunGroupPart(Sender, PMO2V, DisconnectWater); }
void TForm1::PMO2ZClick(TObject* Sender) { RunGroupPart(Sender, PMO2V, DisconnectStaff); }

void TForm1::PMO2VClick(TObject*) {
  const TBuilding* Building = SelectedBuildingRecord();
  if (!Building) return;
  TUtilityNeeds Needs;
  SetUtilityNeeds(Building->Kind, Needs);
  // Asks for the category under the same condition as DisconnectStaff, but before electricity and
  // water are touched, so a failure leaves the building as it was. Kinds that need no staff skip
  // the question, as they do there.
  if (PMO2Z.Visible() && Needs.Staff > 0) RequireStaffCategory(Building->Kind);
  RunVisibleGroupParts(*this, PMO2V,
                       {{PMO2E, &TForm1::PMO2EClick}, {PMO2O, &TForm1::PMO2OClick},
                        {PMO2Z, &TForm1::PMO2ZClick}},
                       "Vše odpojeno");
}
