#pragma once
// The functions of a library opened at run time with dlopen, found by name.
#include <dlfcn.h>

template <class TFunction>
bool FindFunction(void* Library, const char* Name, TFunction& Function) {
  Function = reinterpret_cast<TFunction>(dlsym(Library, Name));
  return Function != nullptr;
}
