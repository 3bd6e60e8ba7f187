#pragma once
// Music files that are no waves, made by the sound tests.
#include <string>

// A MIDI file of one track holding one middle C a quarter note long.
std::string OneNoteMidiBytes();
