// Message boxes shown so far, and answers given by the test controls.
#pragma once

#include <string>

namespace tw::user {

struct MessageBoxLog {
    int count = 0;
    std::string caption, text;
};

MessageBoxLog message_box_log();
void answer_next_message_box(int answer);

} // namespace tw::user
