/*
 * Turns a system error number into a Czech reason and throws it as EInOutError with the game path
 * appended. ThrowCreateError and ThrowEntryError first decide whether the file or its folder is to
 * blame, and hand whatever is not a folder's refusal to ThrowFileError.
 */
#include "platform/file_error.h"

#include <cerrno>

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
    case EDQUOT: return "Disk je plný";
    case EFBIG: return "Soubor je příliš velký";
    case EEXIST: return "Již existuje";
    case ENOTEMPTY: return "Adresář není prázdný";
    case EISDIR: return "Je to adresář";
    case ENAMETOOLONG: return "Příliš dlouhé jméno";
    case ELOOP: return "Příliš mnoho odkazů v cestě";
    case EBUSY:
    case ETXTBSY: return "Soubor je používán";
    case EMFILE:
    case ENFILE: return "Příliš mnoho otevřených souborů";
    case ENOMEM: return "Nedostatek paměti";
    case EXDEV: return "Nelze přesunout na jiný disk";
    case EINVAL: return "Neplatná operace se souborem";
    case ENXIO:
    case ENODEV: return "Zařízení není připojeno";
    case EIO: return "Chyba vstupu/výstupu";
    // Never the system's own English text in a Czech box.
    default: return "Chyba systému č. " + std::to_string(ErrorNumber);
  }
}

// The folder part of a game path ("Save" of "Save\.ukladani.Hra"), "." for a bare name.
std::string FolderOf(const std::string& GamePath) {
  // Either separator counts, whichever comes last. One at position 0 is itself the folder, so
  // "\Hra" gives "\" and not an empty name.
  const size_t Separator = GamePath.find_last_of("\\/");
  if (Separator == std::string::npos) return ".";
  return Separator == 0 ? GamePath.substr(0, 1) : GamePath.substr(0, Separator);
}

}  // namespace

// Leaves the exception's ErrorNumber at 0, so a handler can tell a refusal worded by the caller
// from a failed system call.
void ThrowFileError(const std::string& GamePath, const std::string& Reason) {
  throw EInOutError(Reason + ": " + GamePath);
}

void ThrowFileError(const std::string& GamePath, int ErrorNumber) {
  throw EInOutError(ReasonOf(ErrorNumber) + ": " + GamePath, ErrorNumber);
}

void ThrowEntryError(const std::string& GamePath, int ErrorNumber) {
  // ThrowFileError does not return, so the folder message below is reached only for these three
  // errors.
  if (ErrorNumber != EACCES && ErrorNumber != EPERM && ErrorNumber != EROFS) ThrowFileError(GamePath, ErrorNumber);
  throw EInOutError("Složka " + FolderOf(GamePath) + " není zapisovatelná: " + GamePath, ErrorNumber);
}

void ThrowCreateError(const std::string& GamePath, int ErrorNumber) {
  // EntryKind makes system calls that may overwrite errno; ErrorNumber is a copy, so it still
  // names the failure being reported.
  if (EntryKind(GamePath) != TEntryKind::None) ThrowFileError(GamePath, ErrorNumber);
  ThrowEntryError(GamePath, ErrorNumber);
}
