// A MIT-SHM segment: memory this process and the X server both map, so that
// the server reads pixels from it where they are.
#pragma once

#include "backend/x11/connection.h"

#include <cstddef>
#include <cstdint>

namespace tw::x11 {

struct SharedSegment {
    uint8_t* addr = nullptr; // null: none
    uint32_t id = 0;         // the server's name for it
};

// A zero-filled segment of `bytes` attached to the server of `conn`; none
// when the server refuses it (a display on another machine) or the system
// has no room. It goes away once both sides have let go of it:
// segment_release() here and xcb_shm_detach() there.
SharedSegment segment_create(Connection& conn, size_t bytes);
void segment_release(uint8_t* addr);

} // namespace tw::x11
