// conio.h: keys from the window or the terminal, text on the terminal.
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "console_input.h"
#include "graphics.h"
#include "terminal.h"
#include "conio.h"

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
    control((attribute != 0x07 ? sgr() : std::string()) + "\x1b[2J\x1b[H" +
            (attribute != 0x07 ? "\x1b[0m" : ""));
}

void clreol(void) {
    control("\x1b[K");
}

void gotoxy(int x, int y) {
    if (x < 1 || y < 1) return;
    control("\x1b[" + std::to_string(y) + ";" + std::to_string(x) + "H");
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
    clrscr();
}

void _setcursortype(int type) {
    static bool restore_registered = false;
    if (type == _NOCURSOR && !restore_registered) {
        restore_registered = true;
        atexit(show_cursor);
    }
    if (type == _NOCURSOR)
        control("\x1b[?25l");
    else
        show_cursor();
}

} // extern "C"
