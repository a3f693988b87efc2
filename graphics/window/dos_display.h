// Which display the program is shown on: the Windows display (the default)
// or the DOS display of Turbo C programs (TARNWICK_DOS_DISPLAY in graphics.h),
// with its live 16-colour palette and inclusive geometry.
#pragma once

// True once the program has chosen the DOS display; fixed before main runs.
bool dos_display();
