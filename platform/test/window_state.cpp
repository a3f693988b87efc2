// What a window shows and holds: its screen (also as a PNG file), idle
// waits, its system menu, the live platform objects; and the backend and
// pixel loops the controls choose.
#include "hooks.h"
#include "png_file.h"

#include <vector>

using tw::testctl::window_hooks;

extern "C" {

int twtest_use_headless(void) {
    return window_hooks().use_headless();
}

void twtest_force_generic_paths(int on) {
    window_hooks().force_generic_paths(on);
}

int twtest_wait_idle(int window, int timeout_ms) {
    return window_hooks().wait_idle(window, timeout_ms);
}

int twtest_screenshot(int window, uint32_t* pixels, size_t capacity, int* width, int* height) {
    return window_hooks().screenshot(window, pixels, capacity, width, height);
}

int twtest_save_png(int window, const char* path) {
    // The size first; a window that grows meanwhile is asked again.
    std::vector<uint32_t> pixels;
    for (int attempt = 0; attempt < 3; ++attempt) {
        int width = 0, height = 0;
        if (!twtest_screenshot(window, nullptr, 0, &width, &height)) return 0;
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        if (twtest_screenshot(window, pixels.data(), pixels.size(), &width, &height)) {
            const tw::testctl::Picture picture{pixels.data(), width, height};
            return tw::testctl::save_png(picture, path) ? 1 : 0;
        }
    }
    return 0;
}

long twtest_live_objects(int kind) {
    return window_hooks().live_objects(kind);
}

int twtest_system_menu_count(int window) {
    return window_hooks().system_menu_count(window);
}

int twtest_system_menu_item(int window, int index, unsigned* flags, unsigned* id, char* text,
                            size_t text_size) {
    return window_hooks().system_menu_item(window, index, flags, id, text, text_size);
}

} // extern "C"
