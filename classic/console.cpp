// conio.h: keys from the window or the terminal, text on the terminal.
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "console_input.h"
#include "graphics.h"
#include "terminal.h"
#include "text_screen.h"
#include "conio.h"
#include "windows.h"

namespace screen = tw::classic::text_screen;

namespace {

// Sends an escape sequence only when output is a terminal, so output redirected to a file stays
// free of it, and flushes so that it takes effect at once.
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

// The first hide registers show_cursor once with atexit, as a terminal would otherwise keep its
// cursor hidden after the program ends normally.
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

// The calls below do not call each other: programs often define a gotoxy,
// clrscr or textcolor of their own (over the Windows console calls), which
// would take the place of ours.
extern "C" {

TW_API int BGI__ConsoleGetch(void) {
    return tw::classic::read_key_byte();
}

TW_API int BGI__ConsoleKbhit(void) {
    return tw::classic::key_waiting() ? 1 : 0;
}

int getche(void) {
    const int c = BGI__ConsoleGetch();
    // A special key arrives as 0 with its scan code still to be read, so neither 0 nor EOF is
    // echoed; the next call returns the scan code.
    if (c != 0 && c != EOF) {
        const char echo = static_cast<char>(c); // in the keyboard's own encoding
        screen::write(&echo, 1, false);
    }
    return c;
}

int ungetch(int ch) {
    if (ch == EOF) return EOF;
    tw::classic::unread(&ch, 1);
    return ch;
}

int putch(int ch) {
    const char c = static_cast<char>(ch);
    screen::write(&c, 1);
    // Going through unsigned char keeps 0xFF as 255, apart from a negative EOF.
    return static_cast<unsigned char>(c);
}

int cputs(const char* str) {
    if (str == NULL) return EOF;
    size_t length = 0;
    while (str[length] != '\0')
        ++length;
    screen::write(str, length);
    // Returns the last character written, or 0 for an empty string, which has none.
    return static_cast<unsigned char>(length ? str[length - 1] : 0);
}

int cprintf(const char* format, ...) {
    if (format == NULL) return EOF;
    va_list args;
    va_start(args, format);
    // The measuring call uses up args, so the second pass needs its own copy, ended on the failure
    // path too.
    va_list again;
    va_copy(again, args);
    const int length = vsnprintf(NULL, 0, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return EOF;
    }
    // One byte more than the text, for the terminating null that vsnprintf writes; only length
    // characters go to the screen.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    vsnprintf(&text[0], text.size(), format, again);
    va_end(again);
    return static_cast<int>(screen::write(text.data(), static_cast<size_t>(length)));
}

void clrscr(void) {
    screen::clear_window();
}

void clreol(void) {
    screen::clear_to_end_of_line();
}

void delline(void) {
    screen::delete_line();
}

void insline(void) {
    screen::insert_line();
}

void gotoxy(int x, int y) {
    screen::move_to(x, y);
}

int wherex(void) {
    return screen::cursor_x();
}

int wherey(void) {
    return screen::cursor_y();
}

void BGI__ConioWindow(int left, int top, int right, int bottom) {
    screen::set_window(left, top, right, bottom);
}

int _wscroll = 1;
int directvideo = 1;

void gettextinfo(struct text_info* info) {
    if (info == NULL) return;
    const screen::State s = screen::state();
    const auto byte = [](int v) { return static_cast<unsigned char>(v); };
    *info = {byte(s.left), byte(s.top),    byte(s.right), byte(s.bottom), byte(s.attribute), 0x07,
             byte(s.mode), byte(s.height), byte(s.width), byte(s.x),      byte(s.y)};
}

void textcolor(int color) {
    // Keeps background bits 4 to 6 and takes bits 0 to 3 and bit 7 from color: with attribute
    // 0x1E, textcolor(4) gives 0x10 | 0x04 = 0x14.
    screen::set_attribute((screen::attribute() & 0x70) | (color & 0x8F));
}

void textbackground(int color) {
    // The reverse of textcolor: with attribute 0x1E, textbackground(4) gives 0x0E | 0x40 = 0x4E.
    screen::set_attribute((screen::attribute() & 0x8F) | ((color & 0x07) << 4));
}

void textattr(int attr) {
    screen::set_attribute(attr);
}

void normvideo(void) {
    screen::set_attribute(0x07);
}

void highvideo(void) {
    screen::set_attribute(screen::attribute() | 0x08);
}

void lowvideo(void) {
    // Clears only the intensity bit, so 0x0F becomes 0x07 and the background stays.
    screen::set_attribute(screen::attribute() & ~0x08);
}

void textmode(int mode) {
    screen::set_mode(mode);
}

void _setcursortype(int type) {
    cursor_shown(type != _NOCURSOR);
}

HANDLE GetStdHandle(DWORD nStdHandle) {
    // The handle is just the number passed in; the console calls below ignore their handle
    // argument, so it is never looked up.
    return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(nStdHandle));
}

BOOL SetConsoleCursorPosition(HANDLE, COORD position) {
    if (position.X < 0 || position.Y < 0) return FALSE;
    // Console coordinates start at 0 and the text screen's at 1, so 0,0 becomes 1,1.
    screen::place(position.X + 1, position.Y + 1);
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
    screen::set_attribute(attributes & 0x7F); // bit 7 is a bright background there
    // The attribute has to be set first, because colour_sequence takes no argument and works from
    // the screen's own state.
    control(screen::colour_sequence());
    return TRUE;
}

BOOL SetConsoleCursorInfo(HANDLE, const CONSOLE_CURSOR_INFO* info) {
    if (!info) return FALSE;
    cursor_shown(info->bVisible != 0);
    return TRUE;
}

HWND GetConsoleWindow(void) {
    return nullptr;
}

BOOL FreeConsole(void) {
    return TRUE;
}

BOOL AllocConsole(void) {
    return TRUE;
}

BOOL SetConsoleTitleA(LPCSTR title) {
    if (!title) return FALSE;
    std::string clean(title);
    // Control characters become blanks, since a BEL or escape inside the title would end the
    // sequence early and spill the rest onto the screen.
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    control("\x1b]0;" + clean + "\x07");
    return TRUE;
}

} // extern "C"
