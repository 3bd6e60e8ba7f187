/*
 * Runs an operation on the selected building, alone or as part of a group. The group item passes
 * itself as Sender, which tells each part to leave the refresh to the end.
 */
#include "ui/map_popup/group.h"

#include "state/log.h"
#include "state/buildings/building_state.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"

void RunGroupPart(TObject* Sender, const TMenuItem& All, void (*Operation)(TBuilding& Building)) {
  // Without a selected building nothing runs and nothing is refreshed.
  TBuilding* Building = SelectedBuildingRecord();
  if (!Building) return;
  Operation(*Building);
  if (Sender != &All) RefreshScreen();
}

void RunVisibleGroupParts(TForm1& Form, TMenuItem& All, std::initializer_list<TGroupPart> Parts,
                          const char* Log) {
  for (const TGroupPart& Part : Parts)
    if (Part.Item.Visible()) (Form.*Part.Handler)(&All);
  WriteLog(Log);
  RefreshScreen();
}
