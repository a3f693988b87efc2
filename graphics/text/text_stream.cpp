// Drawing the content of a text stream line by line.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <sstream>
#include <string>

#include "graphics.h"

// Never destroyed: a close request ends the program with exit() on the window
// thread, and the program's thread may still be writing to the stream.
std::ostringstream& bgiout = *new std::ostringstream;

void outstreamxy(int x, int y, std::ostringstream& out) {
    const std::string text = out.str();
    out.str(std::string());
    moveto(x, y);
    int64_t line_y = y;
    std::string line;
    for (char c : text) {
        if (c != '\n') {
            line += c;
            continue;
        }
        if (!line.empty()) outtext(line.c_str());
        line_y = std::clamp<int64_t>(line_y + textheight("X"), INT_MIN, INT_MAX);
        line.clear();
        moveto(x, static_cast<int>(line_y));
    }
    if (!line.empty()) outtext(line.c_str());
}

void outstream(std::ostringstream& out) {
    outstreamxy(getx(), gety(), out);
}
