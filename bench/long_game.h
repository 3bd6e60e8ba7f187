#pragma once
// A farm rich enough to last the fifty years, with staff that want more than they get: the new
// game's state and first working map, in the current program folder.
void SetUpLongGame();
