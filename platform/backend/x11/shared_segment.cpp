/*
 * Makes System V shared memory segments and attaches them to the X server, either waiting for its
 * answer at once or leaving that to a later segment_settle(). The removal mark (IPC_RMID) is set
 * only after the server has answered the attach request, since a marked segment need not accept
 * new users.
 */
#include "backend/x11/shared_segment.h"

#include <xcb/shm.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>

namespace tw::x11 {

SharedSegment segment_create(Connection& conn, size_t bytes) {
    int shmid = shmget(IPC_PRIVATE, std::max<size_t>(4, bytes), IPC_CREAT | 0600);
    if (shmid < 0) return {};
    void* addr = shmat(shmid, nullptr, 0);
    if (addr == reinterpret_cast<void*>(-1)) {
        shmctl(shmid, IPC_RMID, nullptr);
        return {};
    }
    uint32_t id = xcb_generate_id(conn.xcb());
    xcb_generic_error_t* err =
        xcb_request_check(conn.xcb(), xcb_shm_attach_checked(conn.xcb(), id, shmid, 0));
    // Once the server holds it, the segment goes away with its last user.
    shmctl(shmid, IPC_RMID, nullptr);
    // The segment is already marked for removal, so unmapping this side lets the system free it.
    if (err) {
        std::free(err);
        shmdt(addr);
        return {};
    }
    return SharedSegment{static_cast<uint8_t*>(addr), id};
}

SharedSegment segment_attach_later(Connection& conn, size_t bytes) {
    int shmid = shmget(IPC_PRIVATE, std::max<size_t>(4, bytes), IPC_CREAT | 0600);
    if (shmid < 0) return {};
    void* addr = shmat(shmid, nullptr, 0);
    if (addr == reinterpret_cast<void*>(-1)) {
        shmctl(shmid, IPC_RMID, nullptr);
        return {};
    }
    uint32_t id = xcb_generate_id(conn.xcb());
    const xcb_void_cookie_t request = xcb_shm_attach_checked(conn.xcb(), id, shmid, 0);
    // The sequence number is enough for segment_settle() to find the answer. Until that call marks
    // the segment, the system would keep it even after its last user.
    return SharedSegment{static_cast<uint8_t*>(addr), id, shmid, request.sequence};
}

void segment_settle(Connection& conn, SharedSegment& seg) {
    // Settled segments and those of segment_create() have shmid -1, so a repeated call does
    // nothing.
    if (seg.shmid < 0) return;
    xcb_generic_error_t* err = xcb_request_check(conn.xcb(), xcb_void_cookie_t{seg.request});
    shmctl(seg.shmid, IPC_RMID, nullptr);
    seg.shmid = -1;
    if (err) {
        std::free(err);
        seg.id = 0;
    }
}

void segment_release(uint8_t* addr) {
    if (addr) shmdt(addr);
}

} // namespace tw::x11
