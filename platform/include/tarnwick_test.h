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

#include "tw/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Use the in-memory screen even when a display is available. Call before
 * the first window; returns 0 when another backend is already in use. */
TW_API int twtest_use_headless(void);

/* Pixel loops: 1 forces the generic C forms of the vectorised loops, 0 goes
 * back to the fastest the processor offers (TW_GENERIC_PATHS=1 in the
 * environment forces them from the start). Drawing is the same either way. */
TW_API void twtest_force_generic_paths(int on);

/* Keys: a virtual-key code (VK_...) and the Windows-1252 character the key
 * produces (0..255), or -1 for none. `repeat` marks an auto-repeat press.
 * twtest_syskey_down presses a key with Alt held (WM_SYSKEYDOWN). */
TW_API int twtest_key_down(int window, int vk, int ch, int repeat);
TW_API int twtest_key_up(int window, int vk);
TW_API int twtest_syskey_down(int window, int vk, int ch);
/* Press and release. */
TW_API int twtest_key_press(int window, int vk, int ch);

/* Mouse, in client coordinates. Buttons: */
#define TWTEST_LEFT 0
#define TWTEST_RIGHT 1
#define TWTEST_MIDDLE 2
TW_API int twtest_mouse_move(int window, int x, int y);
TW_API int twtest_mouse_button(int window, int button, int down, int x, int y);
/* Press and release at (x, y). */
TW_API int twtest_click(int window, int button, int x, int y);
/* delta in wheel units of 120, positive away from the user. */
TW_API int twtest_mouse_wheel(int window, int delta, int x, int y);

/* A close request, as the close box gives it. */
TW_API int twtest_close(int window);

/* Waits until the window's thread has handled everything pending, paints
 * included. 1 when it became idle within the timeout. */
TW_API int twtest_wait_idle(int window, int timeout_ms);

/* What the window shows on its screen (not a page). Writes the client size;
 * copies the pixels (0x00RRGGBB, rows top down) when `pixels` is not null
 * and holds at least width * height values. */
TW_API int twtest_screenshot(int window, uint32_t* pixels, size_t capacity, int* width,
                             int* height);
/* Saves the window's screen as a PNG file. */
TW_API int twtest_save_png(int window, const char* path);

/* Log of rectangles marked for repainting (InvalidateRect; client
 * coordinates after clipping, right and bottom excluded). Off by default;
 * holds at most `capacity` entries, later ones are counted but dropped. */
typedef struct twtest_rect {
    int window; /* BGI window number, -1 if unknown */
    int left, top, right, bottom;
} twtest_rect;
TW_API void twtest_invalidation_log_start(size_t capacity);
TW_API void twtest_invalidation_log_stop(void);
/* Entries marked since start (including dropped ones). */
TW_API size_t twtest_invalidation_log_count(void);
/* Entry `index` (< min(count, capacity)); 0 when out of range. */
TW_API int twtest_invalidation_log_get(size_t index, twtest_rect* out);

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
TW_API long twtest_live_objects(int kind);

/* Message boxes shown so far, the last one's caption and text (empty when
 * none; valid until the next box), and the answer (IDOK, IDCANCEL, ...)
 * given to the next box instead of showing it. */
TW_API int twtest_message_box_count(void);
TW_API const char* twtest_message_box_last_caption(void);
TW_API const char* twtest_message_box_last_text(void);
TW_API void twtest_answer_next_message_box(int answer);

/* The window's system menu: number of items (-1: no such window or no
 * system menu) and item `index`: flags (MF_...), identifier and text
 * (copied with a terminating 0 into `text` of `text_size` bytes). */
TW_API int twtest_system_menu_count(int window);
TW_API int twtest_system_menu_item(int window, int index, unsigned* flags, unsigned* id, char* text,
                                   size_t text_size);

/* Common dialogs. Answers queue up; each open or save dialog takes the
 * oldest file answer, each print dialog (not the silent default query) the
 * oldest print answer. With no answer queued the real dialog runs. An
 * answer is the user's final choice: a path (NULL: cancel), or a printer
 * name (NULL: cancel). Every dialog shown is logged with what it was asked. */
#define TWTEST_OPEN_DIALOG 1
#define TWTEST_SAVE_DIALOG 2
#define TWTEST_PRINT_DIALOG 3
TW_API void twtest_answer_next_file_dialog(const char* path);
TW_API void twtest_answer_next_print_dialog(const char* printer);
/* With 1, the file and print dialogs that no answer is queued for are the
 * library's own (those of a desktop without zenity or kdialog), also on the
 * headless screen; 0 goes back to the desktop's. */
TW_API void twtest_use_own_dialogs(int on);
typedef struct twtest_dialog {
    int kind;       /* TWTEST_..._DIALOG */
    unsigned flags; /* OFN_... or PD_... as passed */
    /* File dialogs: the filter list with every separating zero byte shown
     * as '|', e.g. "Bitmap files (*.bmp)|*.BMP". */
    char filter[512];
    /* Print dialogs: the printer selected on opening (the last choice). */
    char printer[256];
} twtest_dialog;
TW_API int twtest_dialog_count(void);
TW_API int twtest_dialog_get(int index, twtest_dialog* out);
/* Clears the log and every queued answer. */
TW_API void twtest_dialog_reset(void);

/* Virtual printers: print destinations that keep their jobs in memory
 * instead of sending them to CUPS, at a resolution of the test's choosing
 * (dots per inch across and down) on a Letter page without margins. They
 * come before the CUPS destinations in the print dialog; the first one added
 * is the default printer. With `pdf_path`, each job's PDF is also written
 * there (overwriting). Returns 0 for a bad resolution. */
#define TWTEST_PRINTER_NO_BITBLT 1 /* RASTERCAPS without RC_BITBLT */
TW_API int twtest_add_virtual_printer(const char* name, int dpi_x, int dpi_y, unsigned flags,
                                      const char* pdf_path);
/* Removes every virtual printer and forgets their jobs. */
TW_API void twtest_remove_virtual_printers(void);
/* The longest wait, in milliseconds, for the print server to accept a
 * connection and for each of its answers (10000; 0 restores that). */
TW_API void twtest_set_print_server_timeout(int ms);

/* Jobs printed on virtual printers, oldest first. */
#define TWTEST_PRINTED_TEXT 1
#define TWTEST_PRINTED_PICTURE 2
typedef struct twtest_printed_item {
    int kind;                        /* TWTEST_PRINTED_... */
    int x, y;                        /* printer pixels from the printable area's corner */
    int width, height;               /* picture: size on the page, printer pixels */
    int source_width, source_height; /* picture: its own pixels */
    char text[256];                  /* text: as drawn (Windows-1252) */
} twtest_printed_item;
TW_API int twtest_printed_job_count(void);
/* Job `job`: printer and document name (copied with a terminating 0) and
 * its number of pages. */
TW_API int twtest_printed_job(int job, char* printer, size_t printer_size, char* document,
                              size_t document_size, int* pages);
/* Items of page `page` of job `job`, in drawing order. */
TW_API int twtest_printed_item_count(int job, int page);
TW_API int twtest_printed_item_get(int job, int page, int index, twtest_printed_item* out);
/* A picture item's pixels (0x00RRGGBB, rows top down) when `pixels` holds
 * source_width * source_height values. */
TW_API int twtest_printed_pixels(int job, int page, int index, uint32_t* pixels, size_t capacity);

#ifdef __cplusplus
}
#endif

#endif
