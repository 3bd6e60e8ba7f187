#pragma once
// The single player's girl search on the family tab: going to a place, looking at the three
// girls, asking one, leaving.
class TForm1;

// Open from "Jít tam!" until a girl says yes, says no, or the player leaves.
bool GirlSearchOpen(TForm1& Form);
// SpeedButton9 while single: "Jít tam!" goes to the place, "Tu chci" asks the chosen girl.
void GoOrAskGirl(TForm1& Form);
// SpeedButton19, 17 or 18 while single: the left, middle or right girl looked at.
void LookAtGirl(TForm1& Form, int Girl);
// Leaving the place ("Odejít", or after a refusal): the place's cost, the screen given back.
void EndGirlSearch(TForm1& Form);
// The game screen is left, or the family tab taken away, during a search: it ends without a
// word or a cost, and gives its locks back.
void CloseGirlSearchSilently(TForm1& Form);
// The family tab rebuilt during a search: the place's girls as the search shows them, the left
// one down and in the picture.
void ShowGirlSearch(TForm1& Form);
