#pragma once
// The phases of the quarter turn, in the order the turn runs them. Each is one step without
// arguments that tests its own season or condition; only the turn calls them.

// The calendar and the end of the game (calendar.cpp, closing_story.cpp).
void AdvanceCalendar();         //  1 next season; after winter the next year and the food prices
void EndGameAtYearFifty();      //  2 the year has just become 50: closing story and game over
void WriteQuarterLogHeader();   //  3 log heading with year and season (turn_frame.cpp)
void CollectYearlyTaxes();      //  4 spring: government and EFS taxes (taxes_allowances.cpp)
void HoldElections();           //  5 spring: elections (elections.cpp)
void PayQuarterlyAllowances();  //  6 inspection flag cleared; adviser's pay and EFS subsidy
void WearBuildings();           //  7 buildings lose stability or collapse (wear_and_animal_year.cpp)
void ApplyBabaJagaPenalty();    //  8 invitations cleared; the witch's cottage (family_events.cpp)
void ChargeSupplyPurchases();   //  9 bought electricity and water (supply_and_wages.cpp)
void DriftPopularity();         // 10 popularity pulled toward the middle (elections.cpp)
void RollLeaderDeaths();        // 11 a party leader may die (elections.cpp)
void HandleSalaryDemands();     // 12 wage demands of the four staff kinds (salary_demands.cpp)
void PayWages();                // 13 wages of the four staff kinds (supply_and_wages.cpp)
void ProcessChildren();         // 14 birthdays, proposals, an heir's takeover (family_events.cpp)
void ShowSeasonOnStatusBar();   // 15 year and season on the status bar (calendar.cpp)
void TurnYoungAnimalsIntoFood();  // 16 autumn, winter: young animals become food
void RunRandomEvents();         // 17 the random events (random_events.cpp)
void RunVetEvents();            // 18 by the working vet stations (events/vet_station.cpp)
void RunTempleEvents();         // 19 by the working temples (events/temple.cpp)
void RunVillageEvents();        // 20 by the village's popularity (village_events.cpp)
void RunGovernmentEvents();     // 21 by the government's popularity (government_events.cpp)
void RunRussiaEvents();         // 22 by Russia's popularity (russia_events.cpp)
void RunUsaEvents();            // 23 by the USA's popularity (usa_events.cpp)
void RunSanEvents();            // 24 by SAN's popularity (san_events.cpp)
void RunEfsEvents();            // 25 by the EFS's popularity, for a member (events/efs.cpp)
void WithdrawEfsFavours();      // 26 low EFS popularity withdraws favours (events/efs.cpp)
void AdvanceStory();            // 27 story steps, newspaper items, invitations (story.cpp)
void SettleAnimalYear();        // 28 spring: the animals' year (wear_and_animal_year.cpp)
void CloseYearAccounts();       // 29 spring: the year's accounts and inflation
void FeedHousehold();           // 30 food or money for family and staff (household.cpp)
void RunFamilyCrises();         // 31 partner's and children's crises (family_events.cpp)
void KeepDog();                 // 32 the dog eats, ages and dies (household.cpp)
void ChargeBankInterest();      // 33 spring: interest on the debt; money on the status bar (bank.cpp)
void RescueFromDebt();          // 34 gifts, a bank loan or bankruptcy (debt_rescue.cpp)
void AdvancePregnancy();        // 35 the pregnancy advances; a birth (family_events.cpp)
void WriteQuarterLogFooter();   // 36 closing log lines, refresh, naming lock (turn_frame.cpp)
