/*
 * Creates, publishes and destroys the three windows: the unique pointers own them, while the
 * global pointers only let other code reach them.
 */
#include "ui/windows.h"

#include <memory>

#include "platform/host.h"
#include "ui/about_box/about_box.h"
#include "ui/main_window/form1.h"
#include "ui/second_window/form2.h"

namespace {

std::unique_ptr<TForm1> MainWindow;
std::unique_ptr<TForm2> SecondWindow;
std::unique_ptr<TAboutBox> About;

}  // namespace

void CreateGameWindows() {
  Application->HelpFile = "Help.hlp";
  Application->Title = "Brumo";
  MainWindow = std::make_unique<TForm1>();
  Form1 = MainWindow.get();
  // Runs with Form1 already set but Form2 and AboutBox not yet assigned.
  Form1->FormCreate(Form1);
  SecondWindow = std::make_unique<TForm2>();
  Form2 = SecondWindow.get();
  About = std::make_unique<TAboutBox>();
  AboutBox = About.get();
  Form1->Show();
}

void DestroyGameWindows() {
  // Cleared before any window dies, so code that checks these pointers cannot reach a
  // half-destroyed window.
  Form1 = nullptr;
  Form2 = nullptr;
  AboutBox = nullptr;
  // Reverse order of creation.
  About.reset();
  SecondWindow.reset();
  MainWindow.reset();
}
