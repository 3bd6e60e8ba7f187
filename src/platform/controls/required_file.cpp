/*
 * Turns an absent game file into a file error with ENOENT.
 */
#include "platform/controls/required_file.h"

#include <cerrno>

#include "platform/file_error.h"
#include "platform/files.h"

void RequireFile(const std::string& GamePath) {
  if (!FileExists(GamePath)) ThrowFileError(GamePath, ENOENT);
}
