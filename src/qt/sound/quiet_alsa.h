#pragma once
// ALSA, which SDL speaks to on Linux, writes its complaints (no card, no "default" device) to
// standard error; a machine without sound is no fault to the player. Keeps them quiet when the
// library is there; before SDL opens its audio part.
void QuietAlsa();
