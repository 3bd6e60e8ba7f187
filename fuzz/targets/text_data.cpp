// A data file of text lines ("Data\Newsn.dat", "Data\Intro.dat"...) of any bytes: its lines,
// written back in code page 1250, read again as the same lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game_harness.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static TGameHarness Harness;
  Harness.WriteFile("Data/Newsn.dat", std::string(reinterpret_cast<const char*>(Data), Size));
  const std::vector<std::string> Lines = ReadTextLines("Data\\Newsn.dat");
  for (const std::string& Line : Lines)
    if (Line.find('\n') != std::string::npos) Broken("a line held a line break");
  WriteTextLines("Data\\Again.dat", Lines);
  if (ReadTextLines("Data\\Again.dat") != Lines) Broken("the lines did not read back as written");
  return 0;
}
