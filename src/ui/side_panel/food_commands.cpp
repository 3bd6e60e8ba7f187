// The food market box: the stock against the warehouses, the two prices, and the deals.
#include <string>

#include "platform/rtl.h"
#include "state/buildings/capacity.h"
#include "state/economy/food_market.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "ui/main_window/form1.h"
#include "ui/screen.h"
#include "ui/side_panel/other_tab.h"

namespace {

constexpr int OfferedFood = 1000;

// The deal of the amount field, then the box and the status bar's stock afresh. A deal the market
// no longer allows does nothing, and the buttons show it again.
void TradeFood(TForm1& Form, void (*Deal)(int32_t Quantity), bool (*Allowed)(int64_t Quantity), const char* Log) {
  const int32_t Quantity = Form.SpinEdit6.Value();
  if (!Allowed(Quantity)) {
    Form.SpinEdit6Change(&Form.SpinEdit6);
    return;
  }
  Deal(Quantity);
  WriteLog(Log + IntToStr(Quantity));
  Form.ShowFoodInfo();
  ShowStatusPanel(spFood, IntToStr(State.Food));
}

}  // namespace

void ToggleFoodMarket(TForm1& Form) {
  if (Form.SpeedButton13.Down()) {
    WriteLog("Přepnuto na informace o jídle");
    Form.GroupBox10.Hide();
    Form.GroupBox13.Show();
    Form.ShowFoodInfo();
  } else {
    WriteLog("Přepnuto na informace o uskupeních");
    Form.GroupBox13.Hide();
    Form.GroupBox10.Show();
  }
}

void TForm1::ShowFoodInfo() {
  const int64_t Capacity = GetFreeCapacity(bkWarehouse);
  Label103.SetCaption(IntToStr(State.Food) + "ks");
  Label105.SetCaption(IntToStr(Capacity) + "ks");
  if (State.Food - Capacity < 1) {
    Label107.SetCaption("Volné:");
    Label108.SetCaption(IntToStr(Capacity - State.Food) + "ks");
  } else {
    Label107.SetCaption("Přebytek:");
    Label108.SetCaption(IntToStr(State.Food - Capacity) + "ks");
  }
  Label111.SetCaption(IntToStr(State.FoodSellPrice) + "Kč/ks");
  Label112.SetCaption(IntToStr(State.FoodBuyPrice) + "Kč/ks");
  // The buttons follow the amount even when the field already holds it.
  const bool Unchanged = SpinEdit6.Text() == IntToStr(OfferedFood);
  SpinEdit6.SetValue(OfferedFood);
  if (Unchanged) SpinEdit6Change(&SpinEdit6);
  WriteLog("Obnoveny informace o jídle");
}

void TForm1::Button2Click(TObject*) { TradeFood(*this, BuyFood, MayBuyFood, "Koupeno jídlo: "); }
void TForm1::Button3Click(TObject*) { TradeFood(*this, SellFood, MaySellFood, "Prodáno jídlo: "); }
