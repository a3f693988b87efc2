/* Plays a script of input and picture checks against a program of the
 * corpus, linked into it unchanged: a constructor puts the program on the
 * headless screen and starts a thread that reads TW_CORPUS_SCRIPT, commands
 * separated by ';':
 *
 *   win N             later commands go to window N (waits until it opens)
 *   wait MS           sleeps
 *   idle              waits until the window's thread is idle
 *   stable            waits until the picture stops changing (at most 10 s)
 *   key K / down K / up K   a key pressed, held or released; K is a name
 *                     (esc enter space tab bksp up down left right home end
 *                     pgup pgdn ins del f1..f10) or one character
 *   hold K MS         holds K for MS milliseconds
 *   type TEXT         presses the characters of TEXT
 *   move X Y / click X Y / rclick X Y / dclick X Y   the mouse
 *   press X Y / release X Y   the left button alone
 *   close             the window's close box
 *   pix X Y C         the pixel at (X, Y) has colour C
 *   find C X0 Y0 X1 Y1   some pixel of colour C in the rectangle
 *   none C X0 Y0 X1 Y1   no pixel of colour C in the rectangle
 *   png FILE          saves the screen
 *   dos CHECK / windows CHECK   a pix, find or none check of that display only
 *
 * Colours are the sixteen BGI names (as in graphics.h, any case), in the
 * colours of the program's display, or RRGGBB in hex. A check waits up to
 * two seconds for the picture to show what it asks. Every passed check
 * prints "corpus: ok", a failed one
 * "corpus: FAIL ..."; the runner counts them. */
#include <ctype.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <time.h>

#include "tarnwick_test.h"

static int window = 0;

static void pause_ms(int ms) {
    struct timespec t = {ms / 1000, (long)(ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

static void say(const char* format, const char* a, const char* b) {
    fprintf(stderr, format, a, b);
    fflush(stderr);
}

/* The screen of the current window, or NULL; the caller frees it. */
static uint32_t* screen(int* w, int* h) {
    if (!twtest_screenshot(window, NULL, 0, w, h) || *w <= 0 || *h <= 0) return NULL;
    size_t n = (size_t)*w * (size_t)*h;
    uint32_t* p = malloc(n * sizeof *p);
    int w2 = 0, h2 = 0;
    if (p && (!twtest_screenshot(window, p, n, &w2, &h2) || w2 != *w || h2 != *h)) {
        free(p);
        return NULL;
    }
    return p;
}

static const char* const colour_names[16] = {"black",    "blue",         "green",      "cyan",
                                             "red",      "magenta",      "brown",      "lightgray",
                                             "darkgray", "lightblue",    "lightgreen", "lightcyan",
                                             "lightred", "lightmagenta", "yellow",     "white"};
static const uint32_t colour_values[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x8080FF, 0x80FF80, 0x80FFFF, 0xFF8080, 0xFF80FF, 0xFFFF00, 0xFFFFFF};

/* The default EGA palette of the DOS display. */
static const uint32_t dos_colour_values[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
int BGI__DosDisplay(void);

static int colour(const char* s, uint32_t* out) {
    const uint32_t* values = BGI__DosDisplay() ? dos_colour_values : colour_values;
    for (int i = 0; i < 16; ++i)
        if (!strcasecmp(s, colour_names[i])) return (*out = values[i]), 1;
    char* end = NULL;
    unsigned long v = strtoul(s, &end, 16);
    if (!*s || *end || v > 0xFFFFFF) return 0;
    *out = (uint32_t)v;
    return 1;
}

struct key {
    const char* name;
    int vk, ch;
};
static const struct key keys[] = {
    {"esc", 0x1B, 27},  {"enter", 0x0D, 13}, {"space", 0x20, ' '}, {"tab", 0x09, 9},
    {"bksp", 0x08, 8},  {"left", 0x25, -1},  {"up", 0x26, -1},     {"right", 0x27, -1},
    {"down", 0x28, -1}, {"home", 0x24, -1},  {"end", 0x23, -1},    {"pgup", 0x21, -1},
    {"pgdn", 0x22, -1}, {"ins", 0x2D, -1},   {"del", 0x2E, -1},    {"f1", 0x70, -1},
    {"f2", 0x71, -1},   {"f3", 0x72, -1},    {"f4", 0x73, -1},     {"f5", 0x74, -1},
    {"f6", 0x75, -1},   {"f7", 0x76, -1},    {"f8", 0x77, -1},     {"f9", 0x78, -1},
    {"f10", 0x79, -1}};

/* The virtual key and character of a printable character. */
static void char_key(int c, int* vk, int* ch) {
    *ch = c;
    if (isalpha(c))
        *vk = toupper(c);
    else if (isdigit(c) || c == ' ')
        *vk = c;
    else
        *vk = 0xBA; /* some punctuation key; the character is what counts */
}

static int key_named(const char* s, int* vk, int* ch) {
    for (size_t i = 0; i < sizeof keys / sizeof keys[0]; ++i)
        if (!strcasecmp(s, keys[i].name)) return (*vk = keys[i].vk, *ch = keys[i].ch), 1;
    if (strlen(s) != 1) return 0;
    char_key((unsigned char)s[0], vk, ch);
    return 1;
}

static void wait_window(void) {
    int w = 0, h = 0;
    for (int i = 0; i < 2000 && !twtest_screenshot(window, NULL, 0, &w, &h); ++i)
        pause_ms(5);
    twtest_wait_idle(window, 5000);
}

/* Still for 200 ms, looked at every 40 ms (a blink of 50 ms shows). */
static void stable(void) {
    int w = 0, h = 0, w2 = 0, h2 = 0, still = 0;
    uint32_t* last = screen(&w, &h);
    for (int i = 0; i < 250 && still < 5; ++i) {
        pause_ms(40);
        uint32_t* now = screen(&w2, &h2);
        int same = last && now && w == w2 && h == h2 &&
                   !memcmp(last, now, (size_t)w * (size_t)h * sizeof *now);
        still = same ? still + 1 : 0;
        free(last);
        last = now;
        w = w2, h = h2;
    }
    free(last);
}

/* Checks the rectangle for colour c: `want` 1 needs one such pixel, 0 none. */
static int scan(uint32_t c, int x0, int y0, int x1, int y1, int want) {
    int w = 0, h = 0;
    uint32_t* p = screen(&w, &h);
    if (!p) return 0;
    int found = 0;
    for (int y = y0 < 0 ? 0 : y0; y <= y1 && y < h && !found; ++y)
        for (int x = x0 < 0 ? 0 : x0; x <= x1 && x < w && !found; ++x)
            found = (p[(size_t)y * w + x] & 0xFFFFFF) == c;
    free(p);
    return found == want;
}

/* Whether the pixel at (x, y) has colour `name`; what it has goes to got. */
static int pixel_is(int x, int y, const char* name, char* got, size_t got_size) {
    uint32_t want = 0;
    int w = 0, h = 0, ok = 0;
    uint32_t* p = screen(&w, &h);
    if (p && x >= 0 && y >= 0 && x < w && y < h) {
        uint32_t v = p[(size_t)y * w + x] & 0xFFFFFF;
        snprintf(got, got_size, "%06X", (unsigned)v);
        ok = colour(name, &want) && v == want;
    }
    free(p);
    return ok;
}

static void check(const char* line, int ok, const char* detail) {
    say(ok ? "corpus: ok %s%s\n" : "corpus: FAIL %s%s\n", line, detail);
}

static void command(char* cmd) {
    while (isspace((unsigned char)*cmd))
        ++cmd;
    char line[256];
    snprintf(line, sizeof line, "%s", cmd);
    /* "dos CHECK" and "windows CHECK": a check of that display only. */
    const int dos = !strncmp(cmd, "dos ", 4), windows = !strncmp(cmd, "windows ", 8);
    if ((dos || windows) && dos != BGI__DosDisplay()) {
        check(line, 1, " (not on this display)");
        return;
    }
    if (dos || windows) cmd += dos ? 4 : 8;
    char* word = strtok(cmd, " \t");
    if (!word) return;
    char* a[6] = {0};
    for (int i = 0; i < 6; ++i)
        a[i] = strtok(NULL, i == 0 && !strcmp(word, "type") ? "" : " \t");
    int vk = 0, ch = 0;
    if (!strcmp(word, "win") && a[0]) {
        window = atoi(a[0]);
        wait_window();
    } else if (!strcmp(word, "wait") && a[0]) {
        pause_ms(atoi(a[0]));
    } else if (!strcmp(word, "idle")) {
        twtest_wait_idle(window, 5000);
    } else if (!strcmp(word, "stable")) {
        stable();
    } else if ((!strcmp(word, "key") || !strcmp(word, "down") || !strcmp(word, "up") ||
                !strcmp(word, "hold")) &&
               a[0] && key_named(a[0], &vk, &ch)) {
        if (word[0] != 'u') twtest_key_down(window, vk, ch, 0);
        if (word[0] == 'h') pause_ms(a[1] ? atoi(a[1]) : 100);
        if (word[0] != 'd') twtest_key_up(window, vk);
        pause_ms(20);
    } else if (!strcmp(word, "type") && a[0]) {
        for (const char* s = a[0]; *s; ++s) {
            char_key((unsigned char)*s, &vk, &ch);
            twtest_key_press(window, vk, ch);
            pause_ms(20);
        }
    } else if (a[0] && a[1] &&
               (!strcmp(word, "move") || !strcmp(word, "click") || !strcmp(word, "rclick") ||
                !strcmp(word, "dclick"))) {
        int x = atoi(a[0]), y = atoi(a[1]);
        twtest_mouse_move(window, x, y);
        pause_ms(30);
        int button = word[0] == 'r' ? TWTEST_RIGHT : TWTEST_LEFT;
        /* A person holds a button for a moment; programs that poll its
         * state see it then. A double click is quick. */
        int hold = word[0] == 'd' ? 0 : 80;
        for (int i = word[0] == 'm' ? 2 : word[0] == 'd' ? 0 : 1; i < 2; ++i) {
            twtest_mouse_button(window, button, 1, x, y);
            pause_ms(hold);
            twtest_mouse_button(window, button, 0, x, y);
        }
        pause_ms(30);
    } else if (a[0] && a[1] && (!strcmp(word, "press") || !strcmp(word, "release"))) {
        twtest_mouse_button(window, TWTEST_LEFT, word[0] == 'p', atoi(a[0]), atoi(a[1]));
        pause_ms(30);
    } else if (!strcmp(word, "close")) {
        twtest_close(window);
    } else if (!strcmp(word, "png") && a[0]) {
        twtest_save_png(window, a[0]);
    } else if (!strcmp(word, "pix") && a[2]) {
        /* Animations show frames part drawn now and then: a check passes
         * once the picture shows what it asks, within two seconds. */
        char got[32] = "no screen";
        int ok = 0;
        for (int tries = 0; tries < 100 && !ok; ++tries) {
            if (tries) pause_ms(20);
            ok = pixel_is(atoi(a[0]), atoi(a[1]), a[2], got, sizeof got);
        }
        char detail[48];
        snprintf(detail, sizeof detail, " (got %s)", got);
        check(line, ok, ok ? "" : detail);
    } else if ((!strcmp(word, "find") || !strcmp(word, "none")) && a[4]) {
        uint32_t c = 0;
        int ok = 0;
        for (int tries = 0; tries < 100 && !ok && colour(a[0], &c); ++tries) {
            if (tries) pause_ms(20);
            ok = scan(c, atoi(a[1]), atoi(a[2]), atoi(a[3]), atoi(a[4]), word[0] == 'f');
        }
        check(line, ok, "");
    } else {
        say("corpus: FAIL bad command '%s'%s\n", line, "");
    }
}

static void* play(void* arg) {
    (void)arg;
    const char* script = getenv("TW_CORPUS_SCRIPT");
    wait_window();
    if (!script) return NULL;
    char* copy = strdup(script);
    char* rest = copy;
    for (char* cmd; (cmd = strsep(&rest, ";")) != NULL;)
        command(cmd);
    free(copy);
    say("corpus: script done%s%s\n", "", "");
    return NULL;
}

__attribute__((constructor)) static void start(void) {
    twtest_use_headless();
    pthread_t t;
    if (pthread_create(&t, NULL, play, NULL) == 0) pthread_detach(t);
}
