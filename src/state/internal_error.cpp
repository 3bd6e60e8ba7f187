/*
 * Builds the internal error text and throws it as EInternalError. An index error only formats its
 * own label first, so both kinds reach a handler as the same type.
 */
#include "state/internal_error.h"

std::string InternalErrorText(const std::string& Label) {
  return "Vnitřní chyba " + Label + "! Restartujte aplikaci a uvědomte autora!";
}

void RaiseInternalError(const std::string& Label) { throw EInternalError(InternalErrorText(Label)); }

void RaiseIndexError(int64_t Index, int64_t Low, int64_t High) {
  // Index 193 in a 1..192 array gives the label "(index 193 mimo 1..192)".
  RaiseInternalError("(index " + std::to_string(Index) + " mimo " + std::to_string(Low) + ".." +
                     std::to_string(High) + ")");
}
