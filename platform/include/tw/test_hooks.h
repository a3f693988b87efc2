/* The test controls' way into the library: libtarnwick-test (tarnwick_test.h)
 * calls the window service and the dialogs through these tables, which
 * hold calls of the same types as the twtest_ ones they serve. Not for
 * programs. Installed with the library. */
#ifndef TW_TEST_HOOKS_H
#define TW_TEST_HOOKS_H

#include "tarnwick_test.h"
#include "tw/export.h"

#ifdef __cplusplus
extern "C" {
#endif

struct BGI__WindowTestHooks;
struct BGI__DialogTestHooks;
TW_API const struct BGI__WindowTestHooks* BGI__GetWindowTestHooks(void);
TW_API const struct BGI__DialogTestHooks* BGI__GetDialogTestHooks(void);

#ifdef __cplusplus
}

#define BGI__WINDOW_TEST_CALLS(X)                                                                  \
    X(use_headless)                                                                                \
    X(force_generic_paths)                                                                         \
    X(key_down)                                                                                    \
    X(key_up)                                                                                      \
    X(syskey_down)                                                                                 \
    X(mouse_move)                                                                                  \
    X(mouse_button)                                                                                \
    X(mouse_wheel)                                                                                 \
    X(close)                                                                                       \
    X(wait_idle)                                                                                   \
    X(screenshot)                                                                                  \
    X(invalidation_log_start)                                                                      \
    X(invalidation_log_stop)                                                                       \
    X(invalidation_log_count)                                                                      \
    X(invalidation_log_get)                                                                        \
    X(live_objects)                                                                                \
    X(message_box_count)                                                                           \
    X(message_box_last_caption)                                                                    \
    X(message_box_last_text)                                                                       \
    X(answer_next_message_box)                                                                     \
    X(system_menu_count)                                                                           \
    X(system_menu_item)

#define BGI__DIALOG_TEST_CALLS(X)                                                                  \
    X(answer_next_file_dialog)                                                                     \
    X(answer_next_print_dialog)                                                                    \
    X(use_own_dialogs)                                                                             \
    X(dialog_count)                                                                                \
    X(dialog_get)                                                                                  \
    X(dialog_reset)                                                                                \
    X(add_virtual_printer)                                                                         \
    X(remove_virtual_printers)                                                                     \
    X(set_print_server_timeout)                                                                    \
    X(printed_job_count)                                                                           \
    X(printed_job)                                                                                 \
    X(printed_item_count)                                                                          \
    X(printed_item_get)                                                                            \
    X(printed_pixels)

#define BGI__TEST_HOOK_MEMBER(name) decltype(&twtest_##name) name;
struct BGI__WindowTestHooks {
    BGI__WINDOW_TEST_CALLS(BGI__TEST_HOOK_MEMBER)
};
struct BGI__DialogTestHooks {
    BGI__DIALOG_TEST_CALLS(BGI__TEST_HOOK_MEMBER)
};
#undef BGI__TEST_HOOK_MEMBER

/* The library's own calls behind the tables. */
#define BGI__TEST_HOOK_CALL(name) decltype(twtest_##name) name;
namespace tw::testctl {
BGI__WINDOW_TEST_CALLS(BGI__TEST_HOOK_CALL)
BGI__DIALOG_TEST_CALLS(BGI__TEST_HOOK_CALL)
} // namespace tw::testctl
#undef BGI__TEST_HOOK_CALL
#endif

#endif
