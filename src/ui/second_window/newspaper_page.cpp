// The newspaper page: the topics, the headlines of a topic's published items, an item's text,
// and deleting an item.
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/rtl.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/log.h"
#include "ui/main_window/form1.h"
#include "ui/second_window/form2.h"

namespace {

const char* const HeadlinesFile = "Data\\Newsn.dat";
const char* const TextsFile = "Data\\Newst.dat";

// The data files are read whole every time; one that cannot be read is logged and shows nothing.
std::vector<std::string> ReadNewsFile(const char* FileName) {
  try {
    return ReadTextLines(FileName);
  } catch (const EInOutError& E) {
    Application->HandleException(E);
    return {};
  }
}

// Line Item of the file; an item the file has no line for reads as empty.
const std::string& ItemLine(const std::vector<std::string>& Lines, uint16_t Item) {
  static const std::string None;
  return Item < Lines.size() ? Lines[Item] : None;
}

// The chosen topic, or -1 when none is chosen.
int ChosenTopic(const TListBox& Topics) {
  const int Topic = Topics.ItemIndex();
  return Topic >= 0 && Topic < NewsTopicCount ? Topic : -1;
}

}  // namespace

void TForm2::ListBox1Click(TObject*) {
  const int Topic = ChosenTopic(ListBox1);
  if (Topic < 0) return;
  ListBox2.Items().Clear();
  ListBox2.Show();
  Memo1.Hide();
  const std::vector<std::string> Headlines = ReadNewsFile(HeadlinesFile);
  const std::vector<uint16_t>& Items = State.NewsLists[Topic];
  // Element 0 is the list's placeholder; the published items follow, oldest first.
  for (size_t I = 1; I < Items.size(); ++I) ListBox2.Items().Add(ItemLine(Headlines, Items[I]));
  ListBox2.SetItemIndex(ListBox2.Items().Count() - 1);
  const bool HasItems = ListBox2.Items().Count() > 0;
  Button2.SetEnabled(HasItems);
  if (HasItems) ListBox2Click(&ListBox2);
  WriteLog("Vybráno téma č." + IntToStr(Topic) + " v novinách");
}

void TForm2::ListBox2Click(TObject*) {
  const int Topic = ChosenTopic(ListBox1);
  const int Chosen = ListBox2.ItemIndex();
  if (Topic < 0 || Chosen < 0) return;
  Memo1.Show();
  Memo1.Lines().Clear();
  const std::vector<uint16_t>& Items = State.NewsLists[Topic];
  if (static_cast<size_t>(Chosen) + 1 < Items.size())
    Memo1.Lines().Add(ItemLine(ReadNewsFile(TextsFile), Items[Chosen + 1]));
  WriteLog("Vybrána zpráva č." + IntToStr(Chosen) + " v tématu č." + IntToStr(Topic) + " v novinách");
}

void TForm2::Button2Click(TObject*) {
  const int Topic = ChosenTopic(ListBox1);
  const int Chosen = ListBox2.ItemIndex();
  if (Topic < 0 || Chosen < 0) return;
  std::vector<uint16_t>& Items = State.NewsLists[Topic];
  if (static_cast<size_t>(Chosen) + 1 >= Items.size()) return;
  Memo1.Hide();
  Items.erase(Items.begin() + Chosen + 1);
  ListBox2.Hide();
  WriteLog("Vymazána zpráva v novinách");
  ListBox1Click(&ListBox1);
}

void TForm2::Button1Click(TObject*) {
  // The side panel's newspaper button stays down while the newspaper is open from there.
  if (Form1) Form1->SpeedButton12.SetDown(false);
  ClosePage();
}
