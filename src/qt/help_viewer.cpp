#include "qt/help_viewer.h"

#include "platform/files.h"

#include <QRect>
#include <QScrollBar>
#include <QWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

TQtHelpViewer::TQtHelpViewer() = default;
TQtHelpViewer::~TQtHelpViewer() = default;

void TQtHelpViewer::ShowContents(const std::string& HelpFile, const QWidget* Owner) {
  if (!FileExists(HelpFile)) throw EInOutError("Soubor nápovědy nenalezen: " + HelpFile);
  if (!Window_) {
    Window_ = std::make_unique<QTextBrowser>();
    Window_->setWindowTitle(QStringLiteral("Nápověda"));
    Window_->setOpenExternalLinks(false);
    Window_->resize(640, 480);
    // The help window alone must not keep the program running once the game's windows are gone.
    Window_->setAttribute(Qt::WA_QuitOnClose, false);
  }
  const QUrl Source = QUrl::fromLocalFile(QString::fromStdString(ResolvePath(HelpFile).string()));
  Window_->setSource(Source, QTextDocument::HtmlResource);
  Window_->verticalScrollBar()->setValue(0);  // the contents are the top of the document
  // Over the game, not wherever the window manager would drop it.
  if (Owner) {
    QRect Placed = Window_->frameGeometry();
    Placed.moveCenter(Owner->frameGeometry().center());
    Window_->move(Placed.topLeft());
  }
  Window_->show();
  Window_->raise();
  Window_->activateWindow();
}
