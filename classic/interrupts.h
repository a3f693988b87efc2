// The BIOS services behind int86 and the BIOS data, shared by the files
// that serve them.
#pragma once

#include "dos.h"

namespace tw::classic {

// The keyboard's shift and lock flags as the BIOS kept them at 0x40:0x17.
unsigned char shift_flags();
// Interrupt 0x10: the text services on conio's text screen. False for a
// function it does not serve.
bool video_service(union REGS* r);
// Interrupt 0x21: the DOS functions of the console, clock and exit. False
// for a function it does not serve.
bool dos_service(union REGS* r);

} // namespace tw::classic
