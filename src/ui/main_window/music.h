#pragma once
// Background music from the folder "Hudba\".

// Starts one randomly chosen music file (.wav, .mid, .mp3, .mp2, .mp1, .wma, .rmi, any case) in
// the main window's media player. A folder without music plays nothing and says nothing; a file
// that cannot be played is reported once and leaves the player without a file.
void PlayRandomMusic();
