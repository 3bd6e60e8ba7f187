/*
 * Reads the log afresh on each call; a log not yet written counts as having no texts.
 */
#include "support/log_reader.h"

#include "platform/files.h"
#include "state/log.h"

std::vector<std::string> LogTexts() {
  std::vector<std::string> Texts;
  if (!FileExists(LogFileName)) return Texts;
  for (const std::string& Line : ReadTextLines(LogFileName)) {
    // Cuts at the first colon followed by a space, so later ones stay in the text.
    const size_t Colon = Line.find(": ");
    Texts.push_back(Colon == std::string::npos ? Line : Line.substr(Colon + 2));
  }
  return Texts;
}

void ClearLog() {
  if (FileExists(LogFileName)) DeleteFile(LogFileName);
}

size_t CountOf(const std::vector<std::string>& Lines, const std::string& Line) {
  size_t Count = 0;
  for (const std::string& Each : Lines) Count += Each == Line;
  return Count;
}
