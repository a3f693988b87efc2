// The pointer's position in the current window under names of the library's
// own, for its callers in other modules: a program may have variables of its
// own named mousex and mousey, which then take the place of those functions.
#pragma once

extern "C" int BGI__PointerX(void);
extern "C" int BGI__PointerY(void);
