// Which display a program gets: the DOS display for programs written for
// Turbo C, the Windows display for those written for the Windows library.
#pragma once

#include <string>
#include <vector>

#include "source_scan.h"

namespace bgi {

enum class Display { Unchosen, Windows, Dos };

struct DisplayChoice {
    Display display = Display::Windows;
    std::string line; // what bgi says on stderr about it; empty without graphics.h
};

// The display of a program of these sources (`paths` and the facts of each)
// or the one `option` (--dos / --windows) asks for. A Windows sign wins over
// Turbo C ones (a Turbo C program ported to initwindow is a Windows one);
// with neither, the program gets the Windows display.
DisplayChoice choose_display(const std::vector<std::string>& paths,
                             const std::vector<const SourceFacts*>& facts, Display option);

} // namespace bgi
