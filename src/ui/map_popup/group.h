#pragma once
// The shape shared by the connect and disconnect items: a part works on SelectedBuilding and
// refreshes the screen unless its group's "Vše" item runs it; "Vše" runs the visible parts and
// refreshes once.
#include <initializer_list>

#include "state/buildings/building_record.h"

class TForm1;
class TMenuItem;
class TObject;

void RunGroupPart(TObject* Sender, const TMenuItem& All, void (*Operation)(TBuilding& Building));

struct TGroupPart {
  TMenuItem& Item;
  void (TForm1::*Handler)(TObject* Sender);
};
void RunVisibleGroupParts(TForm1& Form, TMenuItem& All, std::initializer_list<TGroupPart> Parts,
                          const char* Log);
