/*
 * Holds the texts and numbers that belong to the kind enums, with two small rules on religions and
 * building capacity. An entry is tied to its enum value by position alone, so a change of order in
 * an enum must be repeated here. The declared sizes reject a surplus entry, but a forgotten one
 * compiles and leaves an empty text or a zero at the end.
 */
#include "state/kinds.h"

const std::array<std::string_view, AnimalKindCount> AnimalKindText = {
    "Kráva", "Koza", "Prase", "Husa", "Slepice", "Králík"};
// Each count is the highest age index of the stock arrays in TGameState plus one: cows 0..10 give
// 11, hens 0..3 give 4.
const std::array<int, AnimalKindCount> AnimalAgeClasses = {11, 8, 9, 8, 4, 5};

const std::array<std::string_view, EmployeeKindCount> EmployeeKindText = {
    "Dělník", "Do elektrárny", "Do vodárny", "Veterinář"};
const std::array<int, EmployeeKindCount> WorkUnitsPerPerson = {5, 2, 2, 1};

const std::array<std::string_view, PartyCount> PartyText = {
    "Obec", "Vláda", "EFS", "Církev", "Rusko", "USA", "SAN", "U.F.O."};

const std::array<std::string_view, ReligionCount> ReligionText = {
    "Bez vyznání", "Katolík", "Pravoslavný", "Žid", "Muslim",
    "Hinduista",   "Buddhista", "Pohan",     "Ateista"};

bool ReligionHasTemples(uint8_t Religion) { return Religion != rlNone && Religion != rlAtheist; }

// The empty first entry lets the season codes 1..4 index the table without subtracting one.
const std::array<std::string_view, 5> SeasonText = {"", "Jaro", "Léto", "Podzim", "Zima"};
const std::array<std::string_view, 5> SeasonHeadingText = {"", "JARO", "LÉTO", "PODZIM", "ZIMA"};

const std::array<std::string_view, NewsTopicCount> NewsTopicText = {
    "Z domova", "Ze světa", "Ekonomika", "Zajímavosti", "Sport"};

const std::array<std::string_view, 3> PartnerStatusText = {"", "snoubenka", "manželka"};

const std::array<std::string_view, DatingPlaceCount> DatingPlaceText = {
    "V hospodě", "U sousedů", "Na zastávce", "V obchodě",
    "V parku",   "V kině",    "Na večírku",  "Na výstavě"};

const std::array<std::string_view, ChildGiftCount> ChildGiftText = {
    "Oblečení", "CD-man", "Kolo", "Hifi věž", "Pentium III", "Pentium IV"};
const std::array<int32_t, ChildGiftCount> ChildGiftBasePrice = {1000,  5000,  10000,
                                                                20000, 30000, 50000};

const std::array<std::string_view, MoneyKindCount> MoneyKindLabel = {
    "Úprava plochy:", "Zvířata-nákup:", "Zvířata-prodej:", "Zvířata-krmivo:",
    "Obydlí:",        "Rodina:",        "Zaměstnanci:",    "Ostatní:"};

int32_t SmallCapacity(uint8_t Kind) {
  // One entry per small kind in enum order, so kind 3, the goose house, has 40.
  static constexpr std::array<int32_t, 12> Places = {5, 6, 5, 40, 50, 50, 10, 10, 1, 3, 1000, 1};
  // Kind is a copy, so the caller's value stays. Large warehouse 22 becomes 10 and gives 1000; the
  // factor for large buildings is left to the caller.
  if (IsLargeKind(Kind)) Kind -= LargeKindOffset;
  // The test also guards the table: 24, 25 and higher codes were not reduced above and would index
  // past its 12 entries.
  return IsSmallKind(Kind) ? Places[Kind] : 0;
}
