// Points at the third menu item and clicks it.
#include "driver.h"

static driver::Start start([] {
    twtest_mouse_move(0, 300, 240);
    driver::pause(100);
    twtest_mouse_button(0, TWTEST_LEFT, 1, 300, 240);
    driver::pause(200);
    twtest_mouse_button(0, TWTEST_LEFT, 0, 300, 240);
});
