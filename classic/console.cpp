// conio.h: keys from the window or the terminal, text on the terminal.
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "console_input.h"
#include "graphics.h"
#include "terminal.h"
#include "conio.h"
#include "windows.h"

namespace {

// The text attribute of DOS: foreground in bits 0-3, background in 4-6,
// blinking in bit 7. Light gray on black at start.
int attribute = 0x07;

// ANSI colour index of each CGA colour 0..7.
const int ansi_of[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string sgr() {
    const int fg = attribute & 0x0F, bg = (attribute >> 4) & 0x07;
    std::string s = "\x1b[0;" + std::to_string((fg & 8 ? 90 : 30) + ansi_of[fg & 7]) + ";" +
                    std::to_string(40 + ansi_of[bg]);
    if (attribute & 0x80) s += ";5";
    return s + "m";
}

// Writes text in the current attribute; plain text when output is no
// terminal.
int write_text(const char* text, size_t length) {
    const bool colour = tw::classic::terminal::output_is_terminal() && attribute != 0x07;
    if (colour) fputs(sgr().c_str(), stdout);
    const size_t written = fwrite(text, 1, length, stdout);
    if (colour) fputs("\x1b[0m", stdout);
    fflush(stdout);
    return static_cast<int>(written);
}

void control(const std::string& sequence) {
    if (!tw::classic::terminal::output_is_terminal()) return;
    fputs(sequence.c_str(), stdout);
    fflush(stdout);
}

void show_cursor() {
    control("\x1b[?25h");
}

void reset_colours() {
    control("\x1b[0m");
}

// The calls below share these rather than calling each other: programs
// often define a gotoxy, clrscr or textcolor of their own (over the Windows
// console calls), which would take the place of ours.
void clear_screen() {
    control((attribute != 0x07 ? sgr() : std::string()) + "\x1b[2J\x1b[H" +
            (attribute != 0x07 ? "\x1b[0m" : ""));
}

void move_cursor(int x, int y) {
    if (x < 1 || y < 1) return;
    control("\x1b[" + std::to_string(y) + ";" + std::to_string(x) + "H");
}

void cursor_shown(bool shown) {
    static bool restore_registered = false;
    if (!shown && !restore_registered) {
        restore_registered = true;
        atexit(show_cursor);
    }
    if (shown)
        show_cursor();
    else
        control("\x1b[?25l");
}

} // namespace

extern "C" {

int BGI__ConsoleGetch(void) {
    return tw::classic::read_key_byte();
}

int BGI__ConsoleKbhit(void) {
    return tw::classic::key_waiting() ? 1 : 0;
}

int getche(void) {
    const int c = BGI__ConsoleGetch();
    if (c > 0) putch(c);
    return c;
}

int ungetch(int ch) {
    if (ch == EOF) return EOF;
    tw::classic::unread(&ch, 1);
    return ch;
}

int putch(int ch) {
    const char c = static_cast<char>(ch);
    write_text(&c, 1);
    return static_cast<unsigned char>(c);
}

int cputs(const char* str) {
    if (str == NULL) return EOF;
    size_t length = 0;
    while (str[length] != '\0')
        ++length;
    write_text(str, length);
    return static_cast<unsigned char>(length ? str[length - 1] : 0);
}

int cprintf(const char* format, ...) {
    if (format == NULL) return EOF;
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = vsnprintf(NULL, 0, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return EOF;
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    vsnprintf(&text[0], text.size(), format, again);
    va_end(again);
    return write_text(text.data(), static_cast<size_t>(length));
}

void clrscr(void) {
    clear_screen();
}

void clreol(void) {
    control("\x1b[K");
}

void gotoxy(int x, int y) {
    move_cursor(x, y);
}

void textcolor(int color) {
    attribute = (attribute & 0x70) | (color & 0x8F);
}

void textbackground(int color) {
    attribute = (attribute & 0x8F) | ((color & 0x07) << 4);
}

void textattr(int attr) {
    attribute = attr & 0xFF;
}

void normvideo(void) {
    attribute = 0x07;
}

void highvideo(void) {
    attribute |= 0x08;
}

void lowvideo(void) {
    attribute &= ~0x08;
}

void textmode(int mode) {
    (void)mode;
    attribute = 0x07;
    clear_screen();
}

void _setcursortype(int type) {
    cursor_shown(type != _NOCURSOR);
}

HANDLE GetStdHandle(DWORD nStdHandle) {
    return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(nStdHandle));
}

BOOL SetConsoleCursorPosition(HANDLE, COORD position) {
    if (position.X < 0 || position.Y < 0) return FALSE;
    move_cursor(position.X + 1, position.Y + 1);
    return TRUE;
}

// Unlike textattr, the console's attribute colours everything written
// after it, printf and cout included, until the program ends.
BOOL SetConsoleTextAttribute(HANDLE, WORD attributes) {
    static bool reset_registered = false;
    if (!reset_registered) {
        reset_registered = true;
        atexit(reset_colours);
    }
    attribute = attributes & 0x7F; // bit 7 is a bright background there, not blinking
    control(sgr());
    return TRUE;
}

BOOL SetConsoleCursorInfo(HANDLE, const CONSOLE_CURSOR_INFO* info) {
    if (!info) return FALSE;
    cursor_shown(info->bVisible != 0);
    return TRUE;
}

BOOL SetConsoleTitleA(LPCSTR title) {
    if (!title) return FALSE;
    std::string clean(title);
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    control("\x1b]0;" + clean + "\x07");
    return TRUE;
}

} // extern "C"
