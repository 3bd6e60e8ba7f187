#pragma once
// The second window's pages as the rules and the main window open them.
#include <cstdint>

// The pages of the second window (ShowDialogPage's argument).
inline constexpr int NewspaperPage = 1, CharacterPage = 2, SavePage = 3, SettingsPage = 4;

// Shows one page of the second window modally and returns when the page is left. Without a second
// window (rule tests) nothing is shown.
void ShowDialogPage(int Page);

// A new newspaper item of Topic (0..4) told to the player as the setting NewsNotice says: a box,
// the news sound, or the newspaper opened on that topic.
void AnnounceNews(uint8_t Topic);

// The next (or with Backward the previous) player portrait on the character choice, in a ring
// of PlayerPortraitCount.
void ChangeCharacterPicture(bool Backward);
