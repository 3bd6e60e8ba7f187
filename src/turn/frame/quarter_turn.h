#pragma once
// "Další čtvrtletí": one quarter of the running game, all its phases in their fixed order. Does
// nothing while no game runs or inside a running turn, whose boxes and message pumping let
// another request through.
void RunQuarterTurn();

using TQuarterPhase = void (*)();
// Told of each phase as the turn starts it; tests use it to see which phase makes which draws.
// nullptr (the default) watches nothing.
using TPhaseWatcher = void (*)(TQuarterPhase Phase);
void SetPhaseWatcher(TPhaseWatcher Watcher);
