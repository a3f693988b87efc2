// Which display the program is shown on: the Windows display (the default)
// or the DOS display of Turbo C programs (TARNWICK_DOS_DISPLAY in graphics.h),
// with its live 16-colour palette and inclusive geometry.
#pragma once

// True once the program has chosen the DOS display, before main runs.
bool dos_display();
// Chooses the display; only while no window is open (tests show both).
void set_dos_display(bool on);
