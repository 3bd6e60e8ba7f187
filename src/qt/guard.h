#pragma once
// Every call from Qt input into the game goes through here: an exception must never unwind
// through Qt's event dispatch, so it is handed to the application's hook (log and go on).
#include <functional>

void RunGuarded(const std::function<void()>& Handler);
