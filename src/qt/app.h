#pragma once
// The program under Qt: the application, the Qt host, the windows of the model's forms, the timer
// pump and sound, and the event loop.
#include <functional>

class TForm;

// Creates the application and installs the Qt host, then runs CreateWindows (which creates the
// game's forms and shows the main one; a shown form gets its window) and the event loop until
// Application->Terminate() or the main window closes. DestroyWindows, when given, releases the
// forms before the windows and the application go away. Returns the loop's exit code.
int RunQtApplication(int argc, char** argv, const std::function<void()>& CreateWindows,
                     const std::function<void()>& DestroyWindows = {});

// Gives a form its real window now (it has one already once shown); only while the program runs.
void AttachFormWindow(TForm& Form);
