// Cases of the DOS display's text screen in a process of their own, for
// dos_screen_test: argv[1] names the case; each opens a 640 x 480 window on
// the headless screen and ends the program with exit().
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <thread>

#include "conio.h"
#include "graphics.h"
#include "tarnwick_test.h"
#include "text/rom_font.h"

extern "C" void BGI__TextScreenOverGraphics(void);

namespace {

// The text `row` of the screen at cell row `r` from its left, through getpixel.
bool shows(const char* row, int r) {
    const RomFont* font = PcRomFont(16);
    if (!font) return false;
    for (int c = 0; row[c]; ++c)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool set = font->glyph(static_cast<unsigned char>(row[c]))[y] & (0x80 >> x);
                if (getpixel(c * 8 + x, r * 16 + y) != (set ? LIGHTGRAY : BLACK)) return false;
            }
    return true;
}

void flood() {
    for (int i = 0; i < 20000; ++i)
        printf("line %d\n", i);
    fflush(stdout);
    (void)wherex(); // what was written is passed on first
    // The last line sits on the row above the cursor's.
    if (shows("line 19999", 28)) printf("bottom row shows line 19999\n");
    printf("no newline at exit");
    exit(0);
}

void forked() {
    printf("before the child\n");
    fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        printf("from the child\n");
        fflush(stdout);
        _exit(0);
    }
    waitpid(pid, nullptr, 0);
    printf("parent after the child\n");
    exit(0);
}

// A file the program puts on standard output itself keeps what follows.
void reopened(const char* path) {
    printf("before the file\n");
    if (!freopen(path, "w", stdout)) return;
    printf("into the file\n");
    exit(0);
}

// Tabs go to the next stop of 8 columns, also before the program first
// places the cursor.
void tabs() {
    printf("Name\tAge\n");
    printf("Bob\t21\n");
    fflush(stdout);
    (void)wherex();
    if (shows("Name    Age", 0) && shows("Bob     21", 1)) printf("tabs at stops of 8\n");
    exit(0);
}

void typed() {
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (const char* line : {"Ada\r", "42\r"})
            for (const char* c = line; *c; ++c) {
                const int vk = *c == '\r' ? 0x0D : (*c >= 'a' ? *c - 32 : *c);
                twtest_key_press(0, vk, *c);
            }
    }).detach();
    printf("Name? ");
    char name[32] = "";
    if (scanf("%31s", name) != 1) printf("no name\n");
    printf("Hello, %s!\n", name);
    int n = 0;
    std::cin >> n;
    printf("twice %d\n", 2 * n);
    fflush(stdout);
    (void)wherex();
    if (shows("Name? Ada", 0)) printf("echoed on the screen\n");
    exit(0);
}

} // namespace

int main(int argc, char** argv) {
    BGI__SelectDosDisplay();
    BGI__TextScreenOverGraphics();
    twtest_use_headless();
    if (initwindow(640, 480, "dos screen", 0, 0, false, false) < 0) return 1;
    const char* name = argc > 1 ? argv[1] : "";
    if (!strcmp(name, "Flood")) flood();
    if (!strcmp(name, "Fork")) forked();
    if (!strcmp(name, "Typed")) typed();
    if (!strcmp(name, "Tabs")) tabs();
    if (!strcmp(name, "Reopen") && argc > 2) reopened(argv[2]);
    return 2;
}
