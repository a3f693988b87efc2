// The page's input queue of a window thread, and the canvas's byte order.
#include "backend/web/input_queue.h"
#include "backend/web/rgba_copy.h"

#include <gtest/gtest.h>
#include <tw/user_codes.h>

#include <cstring>
#include <thread>
#include <vector>

using tw::web::InputEvent;
using tw::web::InputQueue;
using Kind = tw::web::InputEvent::Kind;

namespace {

// Feeds made-up events to an InputQueue and checks what take() hands back: which moves are merged,
// what a full queue still accepts, and when a waiting thread is woken. The last test is separate
// and checks the byte order and clipping of the copy from screen to canvas. Window handles here
// are just small numbers cast to HWND, used to tell windows apart.
HWND window(int n) {
    return reinterpret_cast<HWND>(static_cast<intptr_t>(n));
}

// The x value doubles as a label that shows which of several merged events survived.
InputEvent event(Kind kind, int n, int x = 0, WPARAM keys = 0) {
    InputEvent e;
    e.kind = kind;
    e.hwnd = window(n);
    e.x = x;
    e.keys = keys;
    return e;
}

TEST(WebInput, MovesInARowBecomeTheLastOneOthersKeepTheirOrder) {
    InputQueue q;
    q.push(event(Kind::Move, 1, 10));
    q.push(event(Kind::Move, 1, 11));
    q.push(event(Kind::Move, 1, 12));
    q.push(event(Kind::Move, 2, 20));             // another window
    q.push(event(Kind::Move, 2, 21, MK_LBUTTON)); // other buttons held
    q.push(event(Kind::Button, 2, 21));
    q.push(event(Kind::Move, 2, 22));
    const auto got = q.take();
    // Seven pushes leave five events: 10 and 11 give way to 12, while a change of window, a change
    // of buttons and the button event each keep their neighbours apart.
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].hwnd, window(1));
    EXPECT_EQ(got[0].x, 12);
    EXPECT_EQ(got[1].x, 20);
    EXPECT_EQ(got[2].x, 21);
    EXPECT_EQ(got[3].kind, Kind::Button);
    EXPECT_EQ(got[4].x, 22);
    EXPECT_TRUE(q.take().empty());
}

TEST(WebInput, AFloodIsBoundedButClosesStillArrive) {
    InputQueue q;
    size_t kept = 0;
    // Keys and wheel turns alternate, so there are no moves to merge; push returns whether it kept
    // the event, and the sum counts those.
    for (int i = 0; i < 100000; ++i)
        kept += q.push(event(i % 2 ? Kind::Key : Kind::Wheel, 1, i));
    EXPECT_EQ(kept, InputQueue::kLimit);
    EXPECT_TRUE(q.push(event(Kind::Close, 1)));
    EXPECT_TRUE(q.push(event(Kind::Command, 1)));
    const auto got = q.take();
    // Close and Command are accepted beyond the limit, hence the two extra, still in the order
    // they were pushed.
    ASSERT_EQ(got.size(), InputQueue::kLimit + 2);
    EXPECT_EQ(got.back().kind, Kind::Command);
    EXPECT_EQ(got[got.size() - 2].kind, Kind::Close);
    // Room again once taken.
    EXPECT_TRUE(q.push(event(Kind::Key, 1)));
}

TEST(WebInput, InputWakesTheThreadAlsoWhenItCameBeforeTheWait) {
    InputQueue q;
    tw::os::Wakeup wakeup;
    // Queued while the thread's wakeup is not known yet.
    q.push(event(Kind::Key, 1));
    // Setting the wakeup must signal for the key already queued, or the wait below would have
    // nothing to end it.
    q.set_wakeup(&wakeup);
    wakeup.wait(-1);
    EXPECT_EQ(q.take().size(), 1u);
    // From another thread while this one waits.
    std::thread page([&] { q.push(event(Kind::Close, 1)); });
    wakeup.wait(-1);
    // The wait can end before push has returned, so the other thread is joined before the queue is
    // read.
    page.join();
    EXPECT_EQ(q.take().size(), 1u);
    // wakeup is declared after q and so destroyed first; the queue must let go of it before that.
    // Pushing still works without one.
    q.set_wakeup(nullptr);
    EXPECT_TRUE(q.push(event(Kind::Key, 1)));
}

TEST(WebInput, CanvasBytesAreRedGreenBlueOpaqueOnlyInTheRectangle) {
    std::vector<uint32_t> screen = {0x00112233, 0x00445566, 0x00778899,
                                    0x00AABBCC, 0x00DDEEFF, 0x00000000};
    tw::raster::Surface s{screen.data(), 3, 2, 3};
    std::vector<uint32_t> canvas(6, 0);
    // Columns 1 to 4 of row 0 are asked for, but the surface is 3 wide, so only canvas[1] and
    // canvas[2] may change.
    tw::web::copy_as_rgba(s, canvas.data(), 3, 2, {1, 0, 5, 1});
    unsigned char bytes[4];
    // Reads the bytes in memory order, which is what the canvas sees whatever the machine's own
    // byte order.
    std::memcpy(bytes, &canvas[1], 4);
    EXPECT_EQ(bytes[0], 0x44);
    EXPECT_EQ(bytes[1], 0x55);
    EXPECT_EQ(bytes[2], 0x66);
    EXPECT_EQ(bytes[3], 0xFF);
    EXPECT_EQ(canvas[0], 0u);
    EXPECT_NE(canvas[2], 0u);
    // This is row 1. An unclipped right edge would spill into canvas[3] first.
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(canvas[i], 0u) << i;
    // Rectangles wholly outside change nothing.
    tw::web::copy_as_rgba(s, canvas.data(), 3, 2, {-5, -5, 0, 9});
    // That rectangle's right edge is column 0, which is itself excluded, so even the corner pixel
    // stays as it was.
    EXPECT_EQ(canvas[0], 0u);
}

} // namespace
