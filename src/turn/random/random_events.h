#pragma once
// The random events of the quarter. Each is a function of its own draw r, so that the frame is
// one list and a test can feed it any r. The frame tests an event's precondition, pumps the
// messages and makes the draw; an event draws only what it needs beyond r.
#include <cstdint>

// 1..7: money found, food found and food lost (Event is the event's number).
void RunFoundOrLostEvent(int Event, int32_t r);
// 8 and 9: the family's small and large expenses.
void RunSmallFamilyExpense(int32_t r);
void RunLargeFamilyExpense(int32_t r);
// 10: a marten in the hen house.
void RunMartenEvent(int32_t r);
// 11: two beggars at the door; two of the answers end the game.
void RunBeggarsEvent(int32_t r);
// 12: oil on the plot on show, while it holds no building; the plot leaves the farm.
void RunOilEvent(int32_t r);
// 13: a parcel from abroad, for the well-off; one answer ends the game.
bool ParcelMayCome();
void RunParcelEvent(int32_t r);
// 14: night visitors, for the poorest; they take children.
bool NightVisitorsMayCome();
void RunNightVisitorsEvent(int32_t r);
// 15 or 16, by IljaRefused: Ilja drives away the witch and Kostěj, or forgives a refusal.
bool IljaMayCome();
void RunIljaEvent(int32_t r);
// 17: the witch builds her cottage.
bool BabaJagaMayCome();
void RunBabaJagaEvent(int32_t r);
// 18 or 19, by KostejVisits: Kostěj's first visit or one of his returns, drawn from a range that
// shrinks with every visit.
bool KostejMayCome();
int32_t KostejDrawRange();
void RunKostejEvent(int32_t r);
// 20: a grass fire.
void RunGrassFireEvent(int32_t r);
// 21: the auction of the masterpiece.
void RunAuctionEvent(int32_t r);
// 22: the squirrel in the store.
void RunSquirrelEvent(int32_t r);
// 23: the thief.
void RunThiefEvent(int32_t r);
// 24: the tourist and the dog.
void RunTouristEvent(int32_t r);
