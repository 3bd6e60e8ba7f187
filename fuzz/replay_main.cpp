// Runs a fuzz target over every file of the folders (or the files) named, as the test suite
// does with the kept corpus: the seeds and every input that once broke a target.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

namespace fs = std::filesystem;

namespace {

void RunInput(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  const std::vector<uint8_t> Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(Bytes.data(), Bytes.size());
}

}  // namespace

int main(int Count, char** Arguments) {
  // All paths first: a target works in a folder of its own once it has run.
  std::vector<fs::path> Files;
  for (int i = 1; i < Count; ++i) {
    const fs::path Given = fs::absolute(Arguments[i]);
    if (!fs::is_directory(Given)) {
      Files.push_back(Given);
      continue;
    }
    std::vector<fs::path> Found;
    for (const auto& Entry : fs::recursive_directory_iterator(Given))
      if (Entry.is_regular_file()) Found.push_back(Entry.path());
    std::sort(Found.begin(), Found.end());
    Files.insert(Files.end(), Found.begin(), Found.end());
  }
  for (const fs::path& File : Files) RunInput(File);
  std::printf("%zu inputs ran\n", Files.size());
  return Files.empty() ? 1 : 0;
}
