// position_seeds FOLDER [first seed=1]: plays four autoplayed games (the fourth kept alive to
// year 50) and saves the running game once in each of several years, each position packed as
// one input of the position fuzzer, named by its year. The seeds of fuzz/corpus/position come
// from here.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "archive.h"
#include "autoplay.h"
#include "state/files/position.h"
#include "state/game_state.h"

namespace fs = std::filesystem;

int main(int Count, char** Arguments) {
  if (Count < 2) {
    std::fprintf(stderr, "usage: position_seeds FOLDER [first seed]\n");
    return 2;
  }
  const fs::path Folder = fs::absolute(Arguments[1]);
  fs::create_directories(Folder);
  const std::set<int> Years{1, 3, 8, 20, 35, 48};
  std::set<int> Taken;
  TAutoplayOptions Options;
  Options.Games = 4;
  Options.Seed = Count > 2 ? static_cast<uint32_t>(std::strtoul(Arguments[2], nullptr, 10)) : 1;
  Options.KeepQuarterAlive = true;
  Options.AfterEachQuarter = [&] {
    const int Year = State.Year;
    if (!Years.count(Year) || Taken.count(Year)) return;
    if (!SaveGameToSlot("Semeno")) return;
    Taken.insert(Year);
    std::ofstream(Folder / ("year" + std::to_string(Year)), std::ios::binary)
        << SerializeArchive(ReadPositionFolder("Save/Semeno"));
  };
  TAutoplay(Options).Play();
  std::printf("%zu positions in %s\n", Taken.size(), Folder.string().c_str());
  return Taken.size() == Years.size() ? 0 : 1;
}
