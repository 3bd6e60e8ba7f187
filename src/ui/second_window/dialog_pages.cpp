// The second window: which page is shown, and how it is entered and left.
#include "ui/second_window/dialog_pages.h"

#include <array>

#include "state/game_state.h"
#include "state/log.h"
#include "ui/second_window/form2.h"
#include "ui/window_screen.h"

namespace {

// Shows one page of the second window at a time as a modal dialog. The page number picks both the
// group box and the caption here, and element 0 only fills the place before page 1. FormActivate
// prepares the visible page, and ClosePage is what lets the window close.
constexpr std::array<const char*, 5> PageCaptions = {"", "Noviny", "Výběr postavy", "Uložení", "Nastavení"};

}  // namespace

void TWindowScreen::ShowDialogPage(int Page) {
  if (!Form2 || Page < NewspaperPage || Page > SettingsPage) return;
  for (int N = NewspaperPage; N <= SettingsPage; ++N) Form2->GroupBox(N)->SetVisible(N == Page);
  Form2->SetCaption(PageCaptions[Page]);
  Form2->CenterOnScreen();
  WriteLog("Formulář 2 nastaven");
  Form2->ShowModal();
  WriteLog("Formulář 2 ukončen");
}

void TForm2::FormActivate(TObject*) {
  if (GroupBox3.Visible()) Edit3.SetFocus();
  if (GroupBox2.Visible()) Edit1.SetFocus();
  if (GroupBox1.Visible()) {
    // ListBox1Click returns early when no valid topic is announced, and the delete button then
    // stays disabled.
    Button2.SetEnabled(false);
    ListBox1.SetItemIndex(State.AnnouncedNewsTopic);
    ListBox1Click(&ListBox1);
  }
}

void TForm2::ClosePage() {
  ClosingByOwnButton_ = true;
  Close();
  ClosingByOwnButton_ = false;
}
