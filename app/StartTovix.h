#pragma once

// Runs the program: the login, then the main window until it closes.
// Returns the process's exit code (0 when the login is not completed).
int StartTovix();
