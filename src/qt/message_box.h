#pragma once
// Message boxes of the game shown as QMessageBox.
#include <QMessageBox>
#include <string>

class QWidget;

struct TMessageBoxLook {
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  bool YesNo = false;  // "Ano"/"Ne" instead of a lone OK
};

// Icon and buttons for the game's flags (16 error, 32 question, 48 warning, 64 information; 4 added: yes/no).
TMessageBoxLook MessageBoxLook(int Flags);

// Shows the box modally over Parent (a nested loop) and returns IDYES, IDNO or IDOK.
int ShowQtMessageBox(QWidget* Parent, const std::string& Text, const std::string& Caption, int Flags);
