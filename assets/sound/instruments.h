#pragma once
// The band: a few simple instruments made of partials and envelopes.
#include "voice.h"

namespace brumo_sound {

enum class Instrument { Flute, Clarinet, Whistle, Mandolin, Harp, Accordion, Bass, Bell };

const Timbre& TimbreOf(Instrument instrument);

}  // namespace brumo_sound
