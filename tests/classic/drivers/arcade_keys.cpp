// Holds the right arrow for a while, then presses Esc.
#include "driver.h"

static driver::Start start([] {
    twtest_key_down(0, 0x27, -1, 0);
    driver::pause(400);
    twtest_key_up(0, 0x27);
    twtest_key_down(0, 0x1B, 27, 0);
    driver::pause(100);
    twtest_key_up(0, 0x1B);
});
