// Presses a key once the sample's window shows.
#include "driver.h"

static driver::Start start([] {
    driver::pause(100);
    twtest_key_press(0, 0x20, ' ');
});
