#pragma once
// "Další čtvrtletí": one quarter of the running game, all its phases in their fixed order. Does
// nothing while no game runs or inside a running turn, whose boxes and message pumping let
// another request through.
void RunQuarterTurn();
