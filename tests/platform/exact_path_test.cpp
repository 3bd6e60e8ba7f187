/*
 * Runs a table of game paths through ExactRelativePath and compares the resulting strings; no file
 * or folder is made, so the answers follow from the spelling alone.
 */
#include "platform/exact_path.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TSpelling {
  const char* GamePath;
  const char* Exact;
};

TEST(ExactRelativePath, JoinsTheGamePathsPartsByOneSlashEach) {
  const std::vector<TSpelling> Cases = {
      {"Bmp\\Menu\\stav.bmp", "Bmp/Menu/stav.bmp"},
      {"Save/Workdir\\Mapa1.sav", "Save/Workdir/Mapa1.sav"},
      {"\\Bmp\\\\Menu\\", "Bmp/Menu"},  // empty parts dropped
      {"Brumo.log", "Brumo.log"},
      {".\\Data\\..\\Mapy", "./Data/../Mapy"},
      {"", ""},
      {"\\\\", ""},
      {"/tmp/hra/Brumo.log", ""},  // absolute: resolved otherwise
  };
  for (const TSpelling& Case : Cases) EXPECT_EQ(ExactRelativePath(Case.GamePath).string(), Case.Exact) << Case.GamePath;
}

}  // namespace
