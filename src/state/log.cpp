#include "state/log.h"

#include "platform/clock.h"
#include "platform/files.h"

#include <exception>

namespace {

// The log must never stop the program, whatever the disk says.
void AppendQuietly(const std::string& Line) {
  // Never destroyed: the log may still be written while the program shuts down.
  static TLineAppender& Log = *new TLineAppender(LogFileName);
  try {
    Log.AppendLine(Line);
  } catch (const std::exception&) {
  }
}

}  // namespace

void WriteLog(const std::string& Text) {
  // Built in the same room line after line.
  thread_local std::string Line;
  Line = FormatTime(Clock().Now());
  Line += ": ";
  Line += Text;
  AppendQuietly(Line);
}

void WriteLogHeader() {
  const TDateTimeParts Now = Clock().Now();
  AppendQuietly("");
  AppendQuietly("Zápis aplikace Brumo, spuštěné dne " + FormatDate(Now) + " v " + FormatTime(Now) + ".");
  AppendQuietly(std::string(56, '-'));
  AppendQuietly("");
}
