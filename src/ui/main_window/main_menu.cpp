// The main menu: its list of map templates or saved positions with their previews, help and quit.
#include <string>
#include <vector>

#include "platform/controls/component.h"
#include "platform/files.h"
#include "platform/host.h"
#include "state/game_state.h"
#include "state/log.h"
#include "state/land/map_file.h"
#include "state/files/state_files/state_files.h"
#include "ui/main_window/form1.h"

namespace {

// Fills one menu list either with map templates or with saved positions, and previews the entry
// that is clicked. The two list buttons set State.PreviewIsSavedGame before filling, and that flag
// later tells both the preview and StartChosenGame how to read the chosen name. Entries carry no
// folder, and maps no extension, so the path is put together again when an entry is used. The
// remaining handlers open the help and quit.
bool IsDotEntry(const std::string& Name) { return Name == "." || Name == ".."; }
// The comparison ignores case, so the folder is left out of the saved positions however it is
// written.
bool IsDotOrWorkdir(const std::string& Name) { return IsDotEntry(Name) || SameText(Name, "Workdir"); }

// The three files the preview of a saved position reads, with their readers.
struct TPreviewFile {
  const char* Name;
  void (*Read)(const std::string& FileName, TGameState& Target);
};
// Every one of these must exist in the folder for it to count as a saved position.
const TPreviewFile PreviewFiles[] = {
    {"buildings.sav", LoadBuildingsFile}, {"money.sav", LoadMoneyFile}, {"other2.sav", LoadOther2File}};

// The preview's building list and plot live only while it is drawn, also when a file fails.
struct TPreviewScope {
  TPreviewScope() { State.Buildings.Create(); }
  ~TPreviewScope() {
    State.Buildings.Release();
    State.CurrentPlot = 0;
  }
};

}  // namespace

// Skip is asked about the full file name, before CutFromEnd characters are taken off its end: with
// 4, "les.map" is listed as "les". A name that passes Skip must be at least that long, which the
// *.map pattern ensures.
void TForm1::FillMenuList(const std::string& Pattern, int Attr, bool (*Skip)(const std::string& Name),
                          size_t CutFromEnd, const char* FoundLog) {
  ListBox2.Show();
  ListBox2.Items().Clear();
  const std::vector<TSearchRec> Found = FindFiles(Pattern, Attr);
  for (const TSearchRec& Entry : Found)
    if (!Skip(Entry.Name)) ListBox2.Items().Add(Entry.Name.substr(0, Entry.Name.size() - CutFromEnd));
  if (!Found.empty()) WriteLog(FoundLog);
}

void TForm1::BitBtn1Click(TObject*) {
  State.PreviewIsSavedGame = 0;
  FillMenuList("Mapy\\*.map", faAnyFile, IsDotEntry, 4, "Vyhledány mapy pro novou hru");
}

void TForm1::BitBtn2Click(TObject*) {
  State.PreviewIsSavedGame = 1;
  FillMenuList("Save\\*.*", faDirectory, IsDotOrWorkdir, 0, "Vyhledány uložené pozice pro starou hru");
}

void TForm1::ListBox2Click(TObject*) {
  WriteLog("Nahrána ukázka mapy/uložené pozice");
  const int Index = ListBox2.ItemIndex();
  // With nothing selected the index is negative, and the empty name leads to the same message as
  // an empty entry.
  const std::string Name = Index >= 0 ? ListBox2.Items()[Index] : "";
  if (Name.empty()) {
    Application->MessageBox("Tato pozice je prázdná. Zvolte jinou.", "Chyba!", MB_ICONERROR);
    WriteLog("Pozice je prázdná");
    ListBox2.SetItemIndex(-1);
    return;
  }
  if (State.PreviewIsSavedGame == 1)
    PreviewSavedPosition(Name);
  else
    LoadMapFile("Mapy\\" + Name + ".map");
}

void TForm1::PreviewSavedPosition(const std::string& Name) {
  // Declared first so that its building list exists before the files are read and is released on
  // the early return too.
  TPreviewScope Scope;
  const std::string Folder = "Save\\" + Name + "\\";
  bool Complete = true;
  // A missing file does not end the loop; the others are still read, and the folder is refused
  // afterwards.
  for (const TPreviewFile& File : PreviewFiles) {
    if (FileExists(Folder + File.Name))
      File.Read(Folder + File.Name, State);
    else
      Complete = false;
  }
  if (!Complete) {
    Application->MessageBox("V této složce se nenachází platná uložená pozice této hry!!!", "Nemohu nahrát hru!",
                            MB_ICONERROR);
    WriteLog("Nelze nahrát uložená hra!");
    return;
  }
  // The preview shows the first plot, whose map is mapa1.sav; the scope puts the number back to 0
  // on leaving.
  State.CurrentPlot = 1;
  LoadMapFile(Folder + "mapa" + "1" + ".sav");
}

void TForm1::BitBtn5Click(TObject*) {
  WriteLog("Nápověda spuštěna");
  Application->HelpContents();
}

void TForm1::BitBtn6Click(TObject*) {
  // The box waits for the player, so the log line and the end of the application come after it is
  // closed.
  Application->MessageBox("Doufám, že se příště uvidíme.", "Konec", MB_ICONINFORMATION);
  WriteLog("UKONČENA APLIKACE Z MENU");
  Application->Terminate();
}
