#pragma once

// The program entry's work: the application's title and help file, then the three windows in
// their order (the main window's start-up runs before the others exist), and the main window shown.
void CreateGameWindows();
// Releases the three windows; the host calls it before its own windows go away.
void DestroyGameWindows();
