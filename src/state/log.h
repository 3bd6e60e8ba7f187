#pragma once
// The running text log "Brumo.log" in the program folder (code page 1250, CR LF).
#include <string>

inline constexpr const char* LogFileName = "Brumo.log";

// Appends "time: Text". A failing write is swallowed: the log is called from everywhere,
// the exception handler included, so it must never stop the program.
void WriteLog(const std::string& Text);

// The four lines that open each program run's part of the log.
void WriteLogHeader();
