#pragma once
// The rebuild of each side-panel tab, and the steps the tabs share.
#include <initializer_list>
#include <string>
#include <vector>

class TForm1;
class TRadioGroup;

// Tab indices of TabControl1.
enum TSidePanelTab { tabAnimals, tabBuildings, tabFamily, tabMoney, tabStaff, tabOther };

void BuildAnimalsTab(TForm1& Form);
void BuildBuildingsTab(TForm1& Form);
void BuildFamilyTab(TForm1& Form);
void BuildMoneyTab(TForm1& Form);
void BuildStaffTab(TForm1& Form);
void BuildOtherTab(TForm1& Form);

// Every figure box a tab may show hidden (GroupBox2..10, 12 and 13), then the ones named shown.
void ShowOnlyFigureBoxes(TForm1& Form, std::initializer_list<int> Shown);
// Label1, Label29 and SpinEdit1 hidden.
void HideCountRow(TForm1& Form);
// Label1 "Počet:" and SpinEdit1 shown with Value (which runs its change handler), Label29 hidden.
void ShowCountRow(TForm1& Form, int Value);
// SpeedButton From..To shown or hidden.
void ShowButtons(TForm1& Form, int From, int To, bool Shown);
// SpeedButton From..To released, enabled (unless SwitchOn is false: the caller sets each one) and shown.
void ResetButtons(TForm1& Form, int From, int To, bool SwitchOn = true);
// The radio group's items (and its caption unless nullptr); the selection stays.
void SetKindList(TRadioGroup& Group, const char* Caption, const std::vector<std::string>& Items);
