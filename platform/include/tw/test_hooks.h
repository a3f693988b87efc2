/* Where the test controls (libtarnwick-test, tarnwick_test.h) meet the
 * library: calls that reach a window or change a setting, and observers
 * through which the controls see, and may answer, what a program shows.
 * The logs, the queued answers and the virtual printers are the
 * controls' own. Not for programs. Installed with the library. */
#ifndef TW_TEST_HOOKS_H
#define TW_TEST_HOOKS_H

#include <stddef.h>
#include <stdint.h>

#include "tarnwick_test.h"
#include "tw/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A file or print dialog as the program asked for it. */
typedef struct BGI__AskedDialog {
    int kind;            /* TWTEST_..._DIALOG */
    unsigned flags;      /* OFN_... or PD_... as passed */
    const char* filter;  /* file dialogs: "description|pattern|..." */
    const char* printer; /* print dialogs: the printer selected on opening */
} BGI__AskedDialog;

/* Hands a text to the library: `to` is what the library passed along. */
typedef void (*BGI__TextSink)(void* to, const char* text);

/* A printer of the test's, listed before the CUPS destinations; its page
 * is Letter without margins. */
typedef struct BGI__TestPrinter {
    const char* name;
    int dpi_x, dpi_y;
    int bitblt;           /* RASTERCAPS has RC_BITBLT */
    const char* pdf_path; /* where each job's PDF is written; null: nowhere */
} BGI__TestPrinter;

/* A job finished on a test printer, as its printer context drew it:
 * positions in printer pixels from the printable area's corner. */
typedef struct BGI__PrintedItem {
    int kind; /* TWTEST_PRINTED_... */
    int x, y;
    int width, height;               /* picture: size on the page */
    int source_width, source_height; /* picture: its own pixels */
    const char* text;                /* text: as drawn (Windows-1252) */
    const uint32_t* pixels;          /* picture: 0x00RRGGBB, rows top down */
    size_t pixel_count;
} BGI__PrintedItem;
typedef struct BGI__PrintedPage {
    const BGI__PrintedItem* items;
    size_t item_count;
} BGI__PrintedPage;
typedef struct BGI__PrintedJob {
    const char* printer;
    const char* document;
    const BGI__PrintedPage* pages;
    size_t page_count;
} BGI__PrintedJob;

/* The window service's. Windows are named by their BGI number; calls that
 * name one return 0 when there is no such window. */
struct BGI__WindowTestHooks {
    int (*use_headless)(void);
    void (*force_generic_paths)(int on);
    /* The window's handle (null: none), as the observers name windows. */
    void* (*window)(int window);
    /* Input as the display gives it: a key message (WM_KEYDOWN, WM_KEYUP,
     * WM_SYSKEYDOWN or WM_SYSKEYUP; others are refused) with its lParam and
     * character, mouse events with the buttons held (MK_...), a close
     * request. */
    int (*key)(int window, unsigned message, unsigned vk, intptr_t lparam, int ch);
    int (*mouse_move)(int window, int x, int y, uintptr_t keys);
    int (*mouse_button)(int window, int button, int down, int x, int y, uintptr_t keys);
    int (*mouse_wheel)(int window, int delta, int x, int y, uintptr_t keys);
    int (*close)(int window);
    /* As the twtest_ calls of the same names. */
    int (*wait_idle)(int window, int timeout_ms);
    int (*screenshot)(int window, uint32_t* pixels, size_t capacity, int* width, int* height);
    long (*live_objects)(int kind);
    int (*system_menu_count)(int window);
    int (*system_menu_item)(int window, int index, unsigned* flags, unsigned* id, char* text,
                            size_t text_size);
    /* Observers, null for none. `marked` sees every rectangle marked for
     * repainting (client coordinates after clipping), on the marking
     * thread; `shown` every message box before it shows, and returns 1
     * when it gives `answer` in the box's place, 0 to show it. */
    void (*observe_invalidations)(void (*marked)(void* window, int left, int top, int right,
                                                 int bottom));
    void (*observe_message_boxes)(int (*shown)(const char* caption, const char* text, int* answer));
};

/* The dialogs' and the printers'. */
struct BGI__DialogTestHooks {
    void (*use_own_dialogs)(int on);
    /* `asked` sees every file and print dialog before it runs and returns 1
     * when it answers: the choice handed through `answer` (not handed:
     * cancel); 0 lets the dialog run. Null for none. */
    void (*observe_dialogs)(int (*asked)(const BGI__AskedDialog* dialog, BGI__TextSink answer,
                                         void* to));
    void (*set_print_server_timeout)(int ms);
    /* The test's printers (copied; the first is the default printer), and
     * an observer of the jobs finished on them. */
    void (*set_test_printers)(const BGI__TestPrinter* printers, size_t count);
    void (*observe_printed_jobs)(void (*printed)(const BGI__PrintedJob* job));
};

TW_API const struct BGI__WindowTestHooks* BGI__GetWindowTestHooks(void);
TW_API const struct BGI__DialogTestHooks* BGI__GetDialogTestHooks(void);

#ifdef __cplusplus
}
#endif

#endif
