/*
 * Turns the game's message flags into a modal QMessageBox and the button pressed back into a
 * result code. ShowQtMessageBox lets MessageBoxLook split the flags first, then builds the box
 * from the answer.
 */
#include "qt/message_box.h"

#include "platform/host.h"

#include <QPushButton>
#include <QString>

TMessageBoxLook MessageBoxLook(int Flags) {
  TMessageBoxLook Look;
  // The icon is a number in bits 4 to 6, not separate flags, so the masked value is compared
  // whole. Flags 36 gives 32 here (question) and 4 below (yes/no).
  switch (Flags & 0x70) {
    case MB_ICONERROR: Look.Icon = QMessageBox::Critical; break;
    case MB_ICONQUESTION: Look.Icon = QMessageBox::Question; break;
    case MB_ICONWARNING: Look.Icon = QMessageBox::Warning; break;
    case MB_ICONINFORMATION: Look.Icon = QMessageBox::Information; break;
    default: Look.Icon = QMessageBox::NoIcon; break;
  }
  Look.YesNo = (Flags & 0x0F) == MB_YESNO;
  return Look;
}

int ShowQtMessageBox(QWidget* Parent, const std::string& Text, const std::string& Caption, int Flags) {
  const TMessageBoxLook Look = MessageBoxLook(Flags);
  QMessageBox Box(Look.Icon, QString::fromStdString(Caption), QString::fromStdString(Text), QMessageBox::NoButton,
                  Parent);
  if (!Look.YesNo) {
    Box.addButton(QMessageBox::Ok);
    Box.exec();
    return IDOK;
  }
  QPushButton* Yes = Box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
  QPushButton* No = Box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
  Box.setDefaultButton(Yes);
  // Escape or closing the window then counts as a click on No.
  Box.setEscapeButton(No);
  Box.exec();
  return Box.clickedButton() == Yes ? IDYES : IDNO;
}
