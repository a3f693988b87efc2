/* Test controls: drive Tarnwick windows without a person.
 *
 * Windows are named by their BGI window number. Input goes through the same
 * path as input from the display (double clicks are synthesised, keys are
 * translated into characters by the window's message loop). Functions that
 * name a window return 0 when no such window exists. */
#ifndef TARNWICK_TEST_H
#define TARNWICK_TEST_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Use the in-memory screen even when a display is available. Call before
 * the first window; returns 0 when another backend is already in use. */
int twtest_use_headless(void);

/* Keys: a virtual-key code (VK_...) and the Windows-1252 character the key
 * produces (0..255), or -1 for none. `repeat` marks an auto-repeat press.
 * twtest_syskey_down presses a key with Alt held (WM_SYSKEYDOWN). */
int twtest_key_down(int window, int vk, int ch, int repeat);
int twtest_key_up(int window, int vk);
int twtest_syskey_down(int window, int vk, int ch);
/* Press and release. */
int twtest_key_press(int window, int vk, int ch);

/* Mouse, in client coordinates. Buttons: */
#define TWTEST_LEFT 0
#define TWTEST_RIGHT 1
#define TWTEST_MIDDLE 2
int twtest_mouse_move(int window, int x, int y);
int twtest_mouse_button(int window, int button, int down, int x, int y);
/* Press and release at (x, y). */
int twtest_click(int window, int button, int x, int y);
/* delta in wheel units of 120, positive away from the user. */
int twtest_mouse_wheel(int window, int delta, int x, int y);

/* A close request, as the close box gives it. */
int twtest_close(int window);

/* Waits until the window's thread has handled everything pending, paints
 * included. 1 when it became idle within the timeout. */
int twtest_wait_idle(int window, int timeout_ms);

/* What the window shows on its screen (not a page). Writes the client size;
 * copies the pixels (0x00RRGGBB, rows top down) when `pixels` is not null
 * and holds at least width * height values. */
int twtest_screenshot(int window, uint32_t* pixels, size_t capacity, int* width, int* height);
/* Saves the window's screen as a PNG file. */
int twtest_save_png(int window, const char* path);

/* Log of rectangles marked for repainting (InvalidateRect; client
 * coordinates after clipping, right and bottom excluded). Off by default;
 * holds at most `capacity` entries, later ones are counted but dropped. */
typedef struct twtest_rect {
    int window; /* BGI window number, -1 if unknown */
    int left, top, right, bottom;
} twtest_rect;
void twtest_invalidation_log_start(size_t capacity);
void twtest_invalidation_log_stop(void);
/* Entries marked since start (including dropped ones). */
size_t twtest_invalidation_log_count(void);
/* Entry `index` (< min(count, capacity)); 0 when out of range. */
int twtest_invalidation_log_get(size_t index, twtest_rect* out);

/* Live platform objects per kind. */
#define TWTEST_PENS 0
#define TWTEST_BRUSHES 1
#define TWTEST_FONTS 2
#define TWTEST_BITMAPS 3
#define TWTEST_REGIONS 4
#define TWTEST_DCS 5
#define TWTEST_EVENTS 6
#define TWTEST_MUTEXES 7
#define TWTEST_THREADS 8
#define TWTEST_WINDOWS 9
#define TWTEST_MENUS 10
#define TWTEST_PALETTES 11
#define TWTEST_MEMORY 12
long twtest_live_objects(int kind);

/* Message boxes shown so far, the last one's caption and text (empty when
 * none; valid until the next box), and the answer (IDOK, IDCANCEL, ...)
 * given to the next box instead of showing it. */
int twtest_message_box_count(void);
const char* twtest_message_box_last_caption(void);
const char* twtest_message_box_last_text(void);
void twtest_answer_next_message_box(int answer);

/* The window's system menu: number of items (-1: no such window or no
 * system menu) and item `index`: flags (MF_...), identifier and text
 * (copied with a terminating 0 into `text` of `text_size` bytes). */
int twtest_system_menu_count(int window);
int twtest_system_menu_item(int window, int index, unsigned* flags, unsigned* id, char* text,
                            size_t text_size);

#ifdef __cplusplus
}
#endif

#endif
