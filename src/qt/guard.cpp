#include "qt/guard.h"

#include "platform/host.h"

#include <exception>
#include <stdexcept>

namespace {

void Report(const std::exception& E) {
  if (!Application) return;
  try {
    Application->HandleException(E);
  } catch (...) {
    // The hook itself failed; nothing is left to tell, and Qt must not see it.
  }
}

}  // namespace

void RunGuarded(const std::function<void()>& Handler) {
  try {
    Handler();
  } catch (const std::exception& E) {
    Report(E);
  } catch (...) {
    Report(std::runtime_error("Neznámá výjimka"));
  }
}
