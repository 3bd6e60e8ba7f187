// "news.sav": uint16 records; for each topic its count of items, then the items in publication
// order. Element 0 of each list, a placeholder, carries the count.
#include "platform/rtl.h"
#include "state/kinds.h"
#include "state/files/logged_names.h"
#include "state/log.h"
#include "state/files/state_files/state_file_io.h"
#include "state/files/state_files/state_files.h"

namespace {

constexpr size_t Width = 2;
// The highest count that fits the two-byte record in front of a topic's items.
constexpr size_t MaxItemsPerTopic = 0xFFFF;

}  // namespace

void CheckNewsFile(const std::string& FileName, const TGameState& Source) {
  const TRangeChecker Checker(FileName);
  for (const std::vector<uint16_t>& Items : Source.NewsLists) {
    if (Items.empty()) continue;  // saved as a topic without news
    // The count comes from the list's size, not from element 0, because SaveNewsFile brings that
    // element up to date only later.
    Checker.Field(static_cast<int64_t>(Items.size() - 1), FieldRange::NewsCount);
    for (size_t i = 1; i < Items.size(); ++i) Checker.Field(Items[i], FieldRange::NewsItem);
  }
}

// Source is not const because the counts are stored in the lists themselves before writing. A list
// {0, 4, 7} becomes {2, 4, 7} and is written as those three records.
void SaveNewsFile(const std::string& FileName, TGameState& Source) {
  for (int Topic = 0; Topic < NewsTopicCount; ++Topic) {
    std::vector<uint16_t>& Items = Source.NewsLists[Topic];
    // Without a placeholder the topic would write no count record and the reader would take the
    // next topic's count for this one; size() - 1 would also wrap around.
    if (Items.empty()) Items.push_back(0);
    if (Items.size() - 1 > MaxItemsPerTopic)
      throw EInOutError("Téma novin č." + IntToStr(Topic) + " má příliš mnoho zpráv pro " + FileName);
    Items[0] = static_cast<uint16_t>(Items.size() - 1);
  }
  WriteRecordFile(FileName, Width, [&](TRecordWriter& Io) {
    for (const std::vector<uint16_t>& Items : Source.NewsLists)
      for (uint16_t Element : Items) Io.Value(Element);  // the count, then the items
  });
  WriteLog("Uloženy noviny do souboru " + LoggedFileName(FileName));
}

void LoadNewsFile(const std::string& FileName, TGameState& Target) {
  // The length depends on the counts, so 0 asks only for whole records. A count too high for the
  // data is refused when the records run out, and surplus records are refused at the end.
  ReadRecordFile(FileName, Width, 0, [&](TRecordReader& Io) {
    for (std::vector<uint16_t>& Items : Target.NewsLists) {
      uint16_t Count = 0;
      Io.Field(Count, FieldRange::NewsCount);
      // Drops the items that Target held before and puts the count in the placeholder.
      Items.assign(1, Count);
      for (uint16_t i = 0; i < Count; ++i) {
        uint16_t Item = 0;
        Io.Field(Item, FieldRange::NewsItem);
        Items.push_back(Item);
      }
    }
  });
  WriteLog("Nahrány noviny ze souboru " + FileName);
}
