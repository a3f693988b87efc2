// A MIT-SHM segment: memory this process and the X server both map, so that
// the server reads pixels from it where they are.
#pragma once

#include "backend/x11/connection.h"

#include <cstddef>
#include <cstdint>

namespace tw::x11 {

struct SharedSegment {
    uint8_t* addr = nullptr; // null: none
    uint32_t id = 0;         // the server's name for it (0: the server has none)
    // Of a segment whose attachment is not known yet (segment_attach_later):
    // the system's id and the attach request.
    int shmid = -1;
    unsigned int request = 0;
};

// A zero-filled segment of `bytes` attached to the server of `conn`; none
// when the server refuses it (a display on another machine) or the system
// has no room. It goes away once both sides have let go of it:
// segment_release() here and xcb_shm_detach() there.
SharedSegment segment_create(Connection& conn, size_t bytes);
// The same without waiting for the server: several segments cost one round
// trip when segment_settle() takes their answers together. Until then the
// server may not hold it yet (`shmid` is set).
SharedSegment segment_attach_later(Connection& conn, size_t bytes);
// Takes the server's answer for a segment of segment_attach_later: its `id`
// stays when the server holds it, else becomes 0 (the memory serves this
// side alone); either way it then goes away with its last user.
void segment_settle(Connection& conn, SharedSegment& seg);
void segment_release(uint8_t* addr);

} // namespace tw::x11
