// The test controls' observer of message boxes: it sees each box before it
// shows and may answer it instead.
#pragma once

namespace tw::user {

// True when it answers (IDOK, ...) in place of the box.
using MessageBoxObserver = int (*)(const char* caption, const char* text, int* answer);

void set_message_box_observer(MessageBoxObserver observer);

} // namespace tw::user
