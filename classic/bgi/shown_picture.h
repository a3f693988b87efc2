// What a program under `bgi run --headless` left in its run folder: the
// events it logged and the picture its window shows (or showed last).
#pragma once

#include "png_image.h"

#include <string>
#include <vector>

namespace bgi {

struct RunEvents {
    int windows = 0; // opened
    std::vector<std::string> boxes;
    bool input_done = false;
    std::string shown_file; // the newest open window's screen, else the one closed last
};

RunEvents read_events(const std::string& folder);
// The picture of events.shown_file; false (with the reason) when there is none.
bool shown_picture(const std::string& folder, const RunEvents& events, Picture* out,
                   std::string* why);

} // namespace bgi
