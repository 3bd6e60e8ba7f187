#pragma once
// The second window's pages as the windows open them (ShowDialogPage and AnnounceNews are the
// screen door's).
#include "state/screen_door.h"

// The next (or with Backward the previous) player portrait on the character choice, in a ring
// of PlayerPortraitCount.
void ChangeCharacterPicture(bool Backward);
