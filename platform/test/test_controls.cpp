// The test controls of tarnwick_test.h: a press and a click as their two
// events, pictures saved as PNG files, and the rest through the library's
// tables of test calls (tw/test_hooks.h).
#include "png_file.h"
#include "tw/test_hooks.h"

#include <vector>

namespace {

// Offers the twtest_ calls as a thin layer over the library's two tables, one for windows and one
// for dialogs and printing. Apart from the key press, the click and the saved picture, which are
// built from other calls here, the functions pass their arguments on unchanged and hand back what
// the table's call returns. They check no ranges or null pointers themselves. The table addresses
// are fetched on first use and kept, so the tables must stay in place from then on.
const BGI__WindowTestHooks& window_calls() {
    static const BGI__WindowTestHooks* hooks = BGI__GetWindowTestHooks();
    return *hooks;
}

const BGI__DialogTestHooks& dialog_calls() {
    // Set once, even if several threads make the first call together. The pointer is dereferenced
    // unchecked, so the getter must not return null.
    static const BGI__DialogTestHooks* hooks = BGI__GetDialogTestHooks();
    return *hooks;
}

} // namespace

extern "C" {

// A key down that returns 0 ends the press, and no key up is sent. The down goes out with repeat
// 0, as a first press and not a held key. The result is 0 or 1, whatever non-zero values the two
// calls give.
int twtest_key_press(int window, int vk, int ch) {
    return twtest_key_down(window, vk, ch, 0) && twtest_key_up(window, vk);
}

// Press and release go to the same point. If the release returns 0 the click reports 0 too,
// although the press has already been delivered.
int twtest_click(int window, int button, int x, int y) {
    return twtest_mouse_button(window, button, 1, x, y) &&
           twtest_mouse_button(window, button, 0, x, y);
}

int twtest_save_png(int window, const char* path) {
    // The size first; a window that grows meanwhile is asked again.
    std::vector<uint32_t> pixels;
    // Bounded at three turns, so a window that keeps changing size ends in 0 and not in an endless
    // loop. If 100 x 50 was asked for and the window is 120 x 50 by the second call, 6000 pixels
    // no longer fit in 5000 and the next turn starts from the new size.
    for (int attempt = 0; attempt < 3; ++attempt) {
        int width = 0, height = 0;
        if (!twtest_screenshot(window, nullptr, 0, &width, &height)) return 0;
        // Both sides are widened before multiplying, so the product is not computed in int. The
        // capacity passed below counts pixels, not bytes.
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        if (twtest_screenshot(window, pixels.data(), pixels.size(), &width, &height)) {
            // The picture borrows the vector's memory, which must stay alive and unresized until
            // save_png returns. Width and height are read after the second call, which was given
            // them again.
            const tw::testctl::Picture picture{pixels.data(), width, height};
            // A failed save is not tried again; the turns are for the screenshot alone.
            return tw::testctl::save_png(picture, path) ? 1 : 0;
        }
    }
    return 0;
}

int twtest_use_headless(void) {
    return window_calls().use_headless();
}

void twtest_force_generic_paths(int on) {
    window_calls().force_generic_paths(on);
}

int twtest_key_down(int window, int vk, int ch, int repeat) {
    return window_calls().key_down(window, vk, ch, repeat);
}

int twtest_key_up(int window, int vk) {
    return window_calls().key_up(window, vk);
}

int twtest_syskey_down(int window, int vk, int ch) {
    return window_calls().syskey_down(window, vk, ch);
}

int twtest_mouse_move(int window, int x, int y) {
    return window_calls().mouse_move(window, x, y);
}

int twtest_mouse_button(int window, int button, int down, int x, int y) {
    return window_calls().mouse_button(window, button, down, x, y);
}

int twtest_mouse_wheel(int window, int delta, int x, int y) {
    return window_calls().mouse_wheel(window, delta, x, y);
}

int twtest_close(int window) {
    return window_calls().close(window);
}

int twtest_wait_idle(int window, int timeout_ms) {
    return window_calls().wait_idle(window, timeout_ms);
}

int twtest_screenshot(int window, uint32_t* pixels, size_t capacity, int* width, int* height) {
    return window_calls().screenshot(window, pixels, capacity, width, height);
}

void twtest_invalidation_log_start(size_t capacity) {
    window_calls().invalidation_log_start(capacity);
}

void twtest_invalidation_log_stop(void) {
    window_calls().invalidation_log_stop();
}

size_t twtest_invalidation_log_count(void) {
    return window_calls().invalidation_log_count();
}

int twtest_invalidation_log_get(size_t index, twtest_rect* out) {
    return window_calls().invalidation_log_get(index, out);
}

long twtest_live_objects(int kind) {
    return window_calls().live_objects(kind);
}

int twtest_message_box_count(void) {
    return window_calls().message_box_count();
}

// Nothing is copied here: how long the string stays valid is decided by the table's call.
const char* twtest_message_box_last_caption(void) {
    return window_calls().message_box_last_caption();
}

const char* twtest_message_box_last_text(void) {
    return window_calls().message_box_last_text();
}

void twtest_answer_next_message_box(int answer) {
    window_calls().answer_next_message_box(answer);
}

int twtest_system_menu_count(int window) {
    return window_calls().system_menu_count(window);
}

int twtest_system_menu_item(int window, int index, unsigned* flags, unsigned* id, char* text,
                            size_t text_size) {
    return window_calls().system_menu_item(window, index, flags, id, text, text_size);
}

void twtest_answer_next_file_dialog(const char* path) {
    dialog_calls().answer_next_file_dialog(path);
}

void twtest_answer_next_print_dialog(const char* printer) {
    dialog_calls().answer_next_print_dialog(printer);
}

int twtest_dialog_count(void) {
    return dialog_calls().dialog_count();
}

int twtest_dialog_get(int index, twtest_dialog* out) {
    return dialog_calls().dialog_get(index, out);
}

void twtest_dialog_reset(void) {
    dialog_calls().dialog_reset();
}

int twtest_add_virtual_printer(const char* name, int dpi_x, int dpi_y, unsigned flags,
                               const char* pdf_path) {
    return dialog_calls().add_virtual_printer(name, dpi_x, dpi_y, flags, pdf_path);
}

void twtest_remove_virtual_printers(void) {
    dialog_calls().remove_virtual_printers();
}

void twtest_use_own_dialogs(int on) {
    dialog_calls().use_own_dialogs(on);
}

void twtest_set_print_server_timeout(int ms) {
    dialog_calls().set_print_server_timeout(ms);
}

int twtest_printed_job_count(void) {
    return dialog_calls().printed_job_count();
}

int twtest_printed_job(int job, char* printer, size_t printer_size, char* document,
                       size_t document_size, int* pages) {
    return dialog_calls().printed_job(job, printer, printer_size, document, document_size, pages);
}

int twtest_printed_item_count(int job, int page) {
    return dialog_calls().printed_item_count(job, page);
}

int twtest_printed_item_get(int job, int page, int index, twtest_printed_item* out) {
    return dialog_calls().printed_item_get(job, page, index, out);
}

int twtest_printed_pixels(int job, int page, int index, uint32_t* pixels, size_t capacity) {
    return dialog_calls().printed_pixels(job, page, index, pixels, capacity);
}

} // extern "C"
