#pragma once
// What SpeedButton9..16 do on each tab; Button is n of SpeedButton n.
class TForm1;
class TObject;

void RunAnimalsTabButton(TForm1& Form, int Button, TObject* Sender);
void RunBuildingsTabButton(TForm1& Form, int Button, TObject* Sender);
// The family, money, staff and other tabs' commands.
void RunFamilyTabButton(TForm1& Form, int Button, TObject* Sender);
void RunMoneyTabButton(TForm1& Form, int Button, TObject* Sender);
void RunStaffTabButton(TForm1& Form, int Button, TObject* Sender);
void RunOtherTabButton(TForm1& Form, int Button, TObject* Sender);

// The build tool of the animals (or buildings) tab pressed or released: MapCommand follows it.
void ToggleBuildTool(TForm1& Form, bool AnimalsTab);
// The large-size toggle: prices and the armed build command follow the new size.
void ToggleLargeSize(TForm1& Form);
