#pragma once
// Inside the file layer: plain POSIX calls on descriptors, retried when a signal cuts them short,
// so that a whole file goes in one read or write and no stdio buffer is set up for it.
#include <string>

// open(2); -1 with errno set on failure.
int OpenFile(const std::string& RealPath, int Flags);
// The whole of Bytes, or the error number of the write that failed.
int WriteAll(int File, const std::string& Bytes);
// Appends everything up to the end of the file to Content (SizeHint bytes expected), or returns
// the error number of the read that failed.
int ReadAll(int File, std::string& Content, size_t SizeHint);
