/*
 * The read and write loops carry on after a partial transfer and return errno as a value, while
 * opening leaves it in errno.
 */
#include "platform/posix_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

int OpenFile(const std::string& RealPath, int Flags) {
  int File;
  do File = ::open(RealPath.c_str(), Flags | O_CLOEXEC, 0666);
  while (File < 0 && errno == EINTR);
  return File;
}

int WriteAll(int File, const std::string& Bytes) {
  for (size_t Done = 0; Done < Bytes.size();) {
    const ssize_t Wrote = ::write(File, Bytes.data() + Done, Bytes.size() - Done);
    if (Wrote < 0 && errno == EINTR) continue;
    // Zero bytes written sets no errno, so EIO stands in for it; looping on could go on for ever.
    if (Wrote <= 0) return Wrote < 0 ? errno : EIO;
    Done += static_cast<size_t>(Wrote);
  }
  return 0;
}

int ReadAll(int File, std::string& Content, size_t SizeHint) {
  size_t Done = Content.size();
  // One byte more than expected, so that a file of the expected size ends at the second read.
  Content.resize(Done + SizeHint + 1);
  for (;;) {
    // With a full buffer read would be asked for 0 bytes and return 0, which looks like the end of
    // the file.
    if (Done == Content.size()) Content.resize(Content.size() * 2);
    const ssize_t Got = ::read(File, Content.data() + Done, Content.size() - Done);
    if (Got < 0 && errno == EINTR) continue;
    if (Got < 0) return errno;
    if (Got == 0) break;
    Done += static_cast<size_t>(Got);
  }
  Content.resize(Done);
  return 0;
}
