/*
 * Builds a file error's text and throws it as EInOutError; the form taking an error number looks
 * up the reason, then hands over to the form taking text.
 */
#include "platform/file_error.h"

#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace {

std::string ReasonOf(int ErrorNumber) {
  switch (ErrorNumber) {
    case ENOENT: return "Soubor nenalezen";
    case ENOTDIR: return "Cesta nenalezena";
    case EACCES:
    case EPERM: return "Přístup odepřen";
    case EROFS: return "Disk je chráněn proti zápisu";
    case ENOSPC:
    // A used-up quota reads the same as a full disk.
    case EDQUOT: return "Disk je plný";
    case EEXIST: return "Již existuje";
    case ENOTEMPTY: return "Adresář není prázdný";
    case EISDIR: return "Je to adresář";
    case ENAMETOOLONG: return "Příliš dlouhé jméno";
    case EBUSY: return "Soubor je používán";
    case EIO: return "Chyba vstupu/výstupu";
    // Numbers without a Czech text here get the C library's own wording.
    default: return std::strerror(ErrorNumber);
  }
}

}  // namespace

void ThrowFileError(const std::string& GamePath, const std::string& Reason) {
  throw EInOutError(Reason + ": " + GamePath);
}

void ThrowFileError(const std::string& GamePath, int ErrorNumber) {
  ThrowFileError(GamePath, ReasonOf(ErrorNumber));
}
