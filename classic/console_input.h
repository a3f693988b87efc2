// Keys for the classic console calls: the current window's while one is
// open, otherwise the terminal's, with bytes pushed back by ungetch first.
#pragma once

namespace tw::classic {

// The next byte of a key (0 then a scan code for special keys), waiting.
int read_key_byte();
// True when a byte can be read without waiting.
bool key_waiting();
// Puts bytes back; the first one given is read first.
void unread(const int* bytes, int count);

} // namespace tw::classic
