// The text screen over the graphics screen of the DOS display: while a window
// is open, standard output and conio's text are drawn in it at conio's
// cursor, and a terminal's standard input comes from its keys.
#include "graphics.h"
#include "stdout_capture.h"
#include "text_screen.h"
#include "window_stdin.h"

namespace {

void window_changed(int columns, int rows) {
    namespace screen = tw::classic::text_screen;
    if (columns <= 0) {
        screen::leave_graphics();
        return;
    }
    tw::classic::stdout_capture::start(screen::feed_output);
    // Again after restorecrtmode: what was written before is on the screen
    // that the mode set clears.
    tw::classic::stdout_capture::drain();
    screen::enter_graphics(columns, rows);
    tw::classic::window_stdin::start();
}

} // namespace

extern "C" TW_API void BGI__TextScreenOverGraphics(void) {
    BGI__SetTextScreenHook(window_changed);
    BGI__SetTextScreenCatchUp(tw::classic::stdout_capture::drain);
}

// The name graphics.h refers to weakly, for programs built without the
// classic headers.
extern "C" TW_API void BGI__UseTextScreen(void) {
    BGI__TextScreenOverGraphics();
}
