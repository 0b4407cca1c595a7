// The program's start: single instance, the six windows, the message loop.
#pragma once

// Creates Form1, the main window, then Form2 to Form6, in that order.
void CreateForms();

// The whole program; returns the process's exit code.
int RunTorva(int argc, char **argv);
