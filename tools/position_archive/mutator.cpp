/*
 * Changes an archived position at random for the fuzzer, mostly in ways that keep its files
 * readable. MutatePosition draws one kind of change and tries again when that kind finds nothing
 * to work on, which the Mutate functions tell by returning false. They share Pick for every draw
 * and FieldValue for most new values. CrossPositions is the other entry and mixes two positions
 * file by file. All randomness comes from the caller's generator, so the same generator state and
 * inputs give the same draws.
 */
#include "mutator.h"

#include <algorithm>
#include <array>
#include <string>

#include "state/files/state_files/state_files.h"
#include "state/land/map_file.h"
#include "state/land/terrain.h"

namespace {

struct TRecordLayout {
  const char* Name;
  size_t Width;
  std::vector<const TFieldRange*> (*Fields)();
};

// Files that are a plain row of fields, all Width bytes wide within one file. Fields lists the
// range of each in file order; a null range is allowed, and FieldValue handles it.
const std::array<TRecordLayout, 7> RecordLayouts{{
    {"animals.sav", 4, AnimalsFileFields},
    {"family.sav", 1, FamilyFileFields},
    {"workers.sav", 4, WorkersFileFields},
    {"world.sav", 1, WorldFileFields},
    {"money.sav", 8, MoneyFileFields},
    {"other1.sav", 1, Other1FileFields},
    {"other2.sav", 4, Other2FileFields},
}};

constexpr size_t BuildingWidth = 10;
constexpr size_t NewsWidth = 2;

// Both ends are included and Low must not exceed High. Callers therefore rule out empty lists
// before they pass a size minus 1.
int64_t Pick(std::mt19937& Random, int64_t Low, int64_t High) {
  return std::uniform_int_distribution<int64_t>(Low, High)(Random);
}

uint64_t ReadLittle(const std::string& Bytes, size_t At, size_t Width) {
  uint64_t Number = 0;
  // Goes from the last byte to the first: 0x2C 0x01 gives 1 * 256 + 44 = 300. The cast to uint8_t
  // keeps bytes from 0x80 up from being read as negative.
  for (size_t i = Width; i-- > 0;) Number = Number << 8 | static_cast<uint8_t>(Bytes[At + i]);
  return Number;
}

void WriteLittle(std::string& Bytes, size_t At, size_t Width, int64_t Number) {
  // Only the low Width bytes are kept, so -1 in two bytes is stored as 65535.
  for (size_t i = 0; i < Width; ++i) Bytes[At + i] = static_cast<char>(static_cast<uint64_t>(Number) >> (8 * i) & 0xFF);
}

// A value for a field: mostly inside its range, often at an edge, now and then one past it.
int64_t FieldValue(std::mt19937& Random, const TFieldRange* Range, int64_t Current) {
  // A field without a range gets 0 or 1 three times in four, else a value from 0 to 255.
  if (!Range) return Pick(Random, 0, 3) == 0 ? Pick(Random, 0, 255) : Pick(Random, 0, 1);
  switch (Pick(Random, 0, 7)) {
    case 0: return Range->Low;
    case 1: return Range->High;
    case 2: return Range->Low - 1;
    case 3: return Range->High + 1;
    case 4: return std::clamp(Current + Pick(Random, -3, 3), Range->Low, Range->High);
    // Three draws in eight end here and stay near the low end, within 10 or 1010 of it. For a
    // range of 0 to 500 that means 0 to 10, or the whole range.
    default: return Pick(Random, Range->Low, std::min(Range->High, Range->Low + Pick(Random, 0, 1) * 1000 + 10));
  }
}

// Returns the first match when a file is there twice. The pointer holds only until an entry is
// added to Files or erased from it.
TArchivedFile* FindFile(std::vector<TArchivedFile>& Files, const std::string& Name) {
  for (TArchivedFile& File : Files)
    if (ArchivedFileName(File.Code) == Name) return &File;
  return nullptr;
}

bool MutateRecordField(std::vector<TArchivedFile>& Files, std::mt19937& Random) {
  const TRecordLayout& Layout = RecordLayouts[Pick(Random, 0, RecordLayouts.size() - 1)];
  TArchivedFile* File = FindFile(Files, Layout.Name);
  const std::vector<const TFieldRange*> Fields = Layout.Fields();
  // The size must match exactly, as the offset of a field is worked out from its number. A file
  // that was cut earlier is refused here.
  if (!File || File->Bytes.size() != Fields.size() * Layout.Width) return false;
  const size_t Record = Pick(Random, 0, Fields.size() - 1);
  const int64_t Current = static_cast<int64_t>(ReadLittle(File->Bytes, Record * Layout.Width, Layout.Width));
  WriteLittle(File->Bytes, Record * Layout.Width, Layout.Width, FieldValue(Random, Fields[Record], Current));
  return true;
}

bool MutateBuilding(std::vector<TArchivedFile>& Files, std::mt19937& Random) {
  TArchivedFile* File = FindFile(Files, "buildings.sav");
  if (!File || File->Bytes.size() < BuildingWidth) return false;
  std::string& Bytes = File->Bytes;
  // Bytes after the last whole record are not counted: 35 bytes give 3 records, starting at 0, 10
  // and 20. The size test above rules out a count of 0, for which there would be nothing to pick.
  const size_t Count = Bytes.size() / BuildingWidth;
  const size_t At = Pick(Random, 0, Count - 1) * BuildingWidth;
  // The order matters: entry i is the range of byte i of a record. The tile is at byte 5, the plot
  // at 6 and a two-byte number at 8, each with a case of its own below.
  static const std::array<TFieldRange, 5> Fields{{FieldRange::BuildingKind, FieldRange::Stability,
                                                   {"ElectricityNeeded", 0, 255}, {"WaterNeeded", 0, 255},
                                                   {"StaffNeeded", 0, 255}}};
  switch (Pick(Random, 0, 5)) {
    // The copy goes in at At itself, so the next case gives the copy a new tile and the old record
    // moves up by ten bytes.
    case 0: Bytes.insert(At, Bytes.substr(At, BuildingWidth)); [[fallthrough]];  // a copy elsewhere
    case 1: Bytes[At + 5] = static_cast<char>(FieldValue(Random, &FieldRange::Tile, Bytes[At + 5])); break;
    // The last building is never erased.
    case 2: if (Count > 1) Bytes.erase(At, BuildingWidth); break;
    case 3: Bytes[At + 6] = static_cast<char>(FieldValue(Random, &FieldRange::Plot, Bytes[At + 6])); break;
    case 4: WriteLittle(Bytes, At + 8, 2, Pick(Random, 0, 3) == 0 ? Pick(Random, 0, 65535) : Pick(Random, 0, 30)); break;
    default: {
      const size_t Field = Pick(Random, 0, Fields.size() - 1);
      Bytes[At + Field] = static_cast<char>(FieldValue(Random, &Fields[Field], static_cast<uint8_t>(Bytes[At + Field])));
    }
  }
  return true;
}

// The news lists: each topic's count, then its items; an item is changed, added or removed and
// the counts kept true (or, now and then, one count made false).
bool MutateNews(std::vector<TArchivedFile>& Files, std::mt19937& Random) {
  TArchivedFile* File = FindFile(Files, "news.sav");
  if (!File || File->Bytes.size() % NewsWidth != 0) return false;
  std::vector<std::vector<uint16_t>> Topics;
  const size_t Records = File->Bytes.size() / NewsWidth;
  for (size_t Pos = 0; Pos < Records;) {
    // Records 2, 7, 9, 0, 1, 4 are read as the topics {7, 9}, {} and {4}. A count larger than what
    // is left takes the rest of the file, and the rewrite below then gives that topic its true
    // count.
    const size_t Count = ReadLittle(File->Bytes, Pos++ * NewsWidth, NewsWidth);
    std::vector<uint16_t> Items;
    for (size_t i = 0; i < Count && Pos < Records; ++i) Items.push_back(ReadLittle(File->Bytes, Pos++ * NewsWidth, NewsWidth));
    Topics.push_back(Items);
  }
  if (Topics.empty()) return false;
  std::vector<uint16_t>& Items = Topics[Pick(Random, 0, Topics.size() - 1)];
  const auto NewItem = [&] { return static_cast<uint16_t>(FieldValue(Random, &FieldRange::NewsItem, 0)); };
  int CountError = 0;
  switch (Pick(Random, 0, 3)) {
    case 0: Items.push_back(NewItem()); break;
    case 1: if (!Items.empty()) Items.erase(Items.begin() + Pick(Random, 0, Items.size() - 1)); break;
    case 2: if (!Items.empty()) Items[Pick(Random, 0, Items.size() - 1)] = NewItem(); break;
    default: CountError = Pick(Random, 0, 1) == 0 ? -1 : 1;
  }
  std::string Bytes;
  for (const std::vector<uint16_t>& Topic : Topics) {
    Bytes.append(NewsWidth, '\0');
    // Topics are compared by address, so only the chosen one gets the false count, even if another
    // holds the same items. An empty topic with an error of -1 is written as 65535.
    WriteLittle(Bytes, Bytes.size() - NewsWidth, NewsWidth, static_cast<int64_t>(Topic.size()) + (&Topic == &Items ? CountError : 0));
    for (uint16_t Item : Topic) {
      Bytes.append(NewsWidth, '\0');
      WriteLittle(Bytes, Bytes.size() - NewsWidth, NewsWidth, Item);
    }
  }
  File->Bytes = Bytes;
  return true;
}

// A line of a text file ("children.sav", "company.sav") replaced.
bool MutateName(std::vector<TArchivedFile>& Files, std::mt19937& Random) {
  TArchivedFile* File = FindFile(Files, Pick(Random, 0, 1) == 0 ? "children.sav" : "company.sav");
  if (!File) return false;
  std::vector<std::string> Lines;
  size_t Start = 0;
  // Only text ended by a CR LF pair counts as a line; what follows the last pair is left out when
  // the file is written back.
  for (size_t End; (End = File->Bytes.find("\r\n", Start)) != std::string::npos; Start = End + 2)
    Lines.push_back(File->Bytes.substr(Start, End - Start));
  if (Lines.empty()) return false;
  // Code page 1250 letters, a byte that code page does not assign, a lone line feed, a long name.
  static const std::array<std::string, 6> Names{"", "Jan", "\x8a\x9e\xe8\xf8", "\x98", "a\nb", std::string(300, 'x')};
  Lines[Pick(Random, 0, Lines.size() - 1)] = Names[Pick(Random, 0, Names.size() - 1)];
  File->Bytes.clear();
  for (const std::string& Line : Lines) File->Bytes += Line + "\r\n";
  return true;
}

bool MutateMap(std::vector<TArchivedFile>& Files, std::mt19937& Random) {
  std::vector<TArchivedFile*> Maps;
  for (TArchivedFile& File : Files)
    if (File.Code >= StateFileCount && File.Bytes.size() == MapFileSize) Maps.push_back(&File);
  if (Maps.empty()) return false;
  std::string& Bytes = Maps[Pick(Random, 0, Maps.size() - 1)]->Bytes;
  // One time in eight there are as many draws as the map has bytes. Tiles may be drawn twice, so
  // even then some can keep their terrain.
  const int Tiles = Pick(Random, 0, 7) == 0 ? static_cast<int>(MapFileSize) : static_cast<int>(Pick(Random, 1, 4));
  // One code in sixteen is the first past the last valid terrain.
  for (int i = 0; i < Tiles; ++i)
    Bytes[Pick(Random, 0, MapFileSize - 1)] = static_cast<char>(Pick(Random, 0, 15) == 0 ? tcLastValid + 1 : Pick(Random, 0, tcLastValid));
  return true;
}

// A whole file dropped, cut by a record, or a map given to one more plot.
bool MutateWholeFile(std::vector<TArchivedFile>& Files, std::mt19937& Random) {
  if (Files.empty()) return false;
  const size_t Chosen = Pick(Random, 0, Files.size() - 1);
  switch (Pick(Random, 0, 2)) {
    case 0: Files.erase(Files.begin() + Chosen); break;
    // The cut is limited to the file's size so that the subtraction cannot wrap: 3 bytes cut by 8
    // leave 0.
    case 1: Files[Chosen].Bytes.resize(Files[Chosen].Bytes.size() - std::min<size_t>(Files[Chosen].Bytes.size(), Pick(Random, 1, 8))); break;
    default: {
      TArchivedFile Copy = Files[Chosen];
      // Only a map can be given to another plot. For a state file nothing has changed yet, so the
      // caller draws again.
      if (Copy.Code < StateFileCount) return false;
      // The plot drawn may have a map already; the archive then holds two entries with the same
      // code.
      Copy.Code = static_cast<uint8_t>(StateFileCount + Pick(Random, 0, ArchivedPlotMaps - 1));
      Files.push_back(Copy);
    }
  }
  return true;
}

bool MutateBytes(std::vector<TArchivedFile>& Files, std::mt19937& Random, const TByteMutator& Mutate) {
  if (Files.empty()) return false;
  std::string& Bytes = Files[Pick(Random, 0, Files.size() - 1)].Bytes;
  const size_t Room = Bytes.size() + 16;
  Bytes.resize(Room);
  // The 16 spare bytes let the mutator lengthen the file. It is told the old size and returns the
  // new one, to which the string is then cut.
  Bytes.resize(Mutate(reinterpret_cast<uint8_t*>(Bytes.data()), Room - 16, Room));
  return true;
}

}  // namespace

void MutatePosition(std::vector<TArchivedFile>& Files, std::mt19937& Random, const TByteMutator& Bytes) {
  // A few tries, since a mutation finds nothing to change when its file is missing.
  for (int Try = 0; Try < 8; ++Try) {
    bool Done = false;
    // Of 16 draws, 6 change a field at once and the 3 of the default case do so two times in
    // three. That makes fields about half of all draws and plain bytes one in sixteen. After eight
    // tries without success the position stays as it was.
    switch (Pick(Random, 0, 15)) {
      case 0: case 1: case 2: case 3: case 4: case 5: Done = MutateRecordField(Files, Random); break;
      case 6: case 7: Done = MutateBuilding(Files, Random); break;
      case 8: Done = MutateNews(Files, Random); break;
      case 9: Done = MutateName(Files, Random); break;
      case 10: case 11: Done = MutateMap(Files, Random); break;
      case 12: Done = MutateWholeFile(Files, Random); break;
      default: Done = Pick(Random, 0, 2) == 0 ? MutateBytes(Files, Random, Bytes) : MutateRecordField(Files, Random);
    }
    if (Done) return;
  }
}

void CrossPositions(std::vector<TArchivedFile>& Files, const std::vector<TArchivedFile>& Other, std::mt19937& Random) {
  for (const TArchivedFile& Theirs : Other) {
    if (Pick(Random, 0, 1) == 0) continue;
    // Files are matched by code. One that only Other has is added at the end, and one that only
    // Files has stays. If Other holds a code twice, the later one taken overwrites the earlier.
    auto Mine = std::find_if(Files.begin(), Files.end(), [&](const TArchivedFile& F) { return F.Code == Theirs.Code; });
    if (Mine != Files.end())
      Mine->Bytes = Theirs.Bytes;
    else
      Files.push_back(Theirs);
  }
}
