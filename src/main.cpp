/*
 * Starts the Qt application with the functions that create and destroy the game's windows.
 */
#include "qt/app.h"
#include "ui/windows.h"

int main(int argc, char** argv) { return RunQtApplication(argc, argv, CreateGameWindows, DestroyGameWindows); }
