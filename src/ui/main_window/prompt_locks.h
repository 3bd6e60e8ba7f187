#pragma once
// The prompts of a running game that wait for the player and lock parts of the screen: a gift
// building to place, a newborn to name and a bride to choose. Each control stays locked while any
// open prompt locks it, so the end of one prompt never opens what another still holds.
class TForm1;

struct TOpenPrompts {
  bool GiftPlacement = false;  // side panel, popup, turn, saving, settings, menu, leaving, about
  bool ChildName = false;      // popup, turn, saving, settings, menu, leaving, about
  bool GirlSearch = false;     // turn, the map view's popup menu and click handler
};

// A gift building waits in MapCommand for its map click.
bool GiftPlacementPending();
// The prompts open now, as the screen and MapCommand show them.
TOpenPrompts OpenPrompts(TForm1& Form);
// Every lockable control set to what the open prompts leave it.
void ApplyPromptLocks(TForm1& Form, const TOpenPrompts& Open);
