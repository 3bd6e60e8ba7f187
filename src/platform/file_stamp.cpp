/*
 * Packs seconds and nanoseconds into one count: 2 s and 5 ns give 2000000005.
 */
#include "platform/file_stamp.h"

TFileStamp TFileStamp::Of(const struct stat& Info) {
  return {Info.st_dev, Info.st_ino, Info.st_size, int64_t(Info.st_mtim.tv_sec) * 1000000000 + Info.st_mtim.tv_nsec};
}
