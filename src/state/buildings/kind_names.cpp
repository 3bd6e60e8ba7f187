/*
 * Looks up the Czech name of a building kind in a table whose second dozen repeats the first in
 * the large form. A kind past the table gives an empty string.
 */
#include "state/buildings/kind_names.h"

#include <array>

namespace {

constexpr std::array<const char*, 24> KindNames = {
    "malý kravín",     "malý kozín",      "malý chlív",     "malý husín",     "malý kurník",
    "malá králíkarna", "malá elektrárna", "malá vodárna",   "malá veterina",  "",
    "malý sklad",      "malý chrám",      "velký kravín",   "velký kozín",    "velký chlív",
    "velký husín",     "velký kurník",    "velká králíkarna", "velká elektrárna", "velká vodárna",
    "velká veterina",  "",                "velký sklad",    "velký chrám"};

}  // namespace

std::string GetBuildingKindName(uint8_t Kind) { return Kind < KindNames.size() ? KindNames[Kind] : ""; }
