#pragma once
// The help window: the help file is an HTML document in UTF-8, shown in a browser of our own.
#include <memory>
#include <string>

class QTextBrowser;

class TQtHelpViewer {
 public:
  TQtHelpViewer();
  ~TQtHelpViewer();
  // Opens (or brings up) the window at the start of the file; throws EInOutError when it is missing.
  void ShowContents(const std::string& HelpFile);
  QTextBrowser* Window() const { return Window_.get(); }

 private:
  std::unique_ptr<QTextBrowser> Window_;
};
