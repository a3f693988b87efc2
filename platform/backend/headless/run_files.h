// The files a program on the headless screen leaves for `bgi run
// --headless`, in the folder named by TW_HEADLESS_RUN. They are written as
// the program runs, so they stay readable after it crashed or was killed.
//
//   events            one line per event, appended in order:
//                       window FILE WIDTH HEIGHT   a window opened (FILE "-": no picture kept)
//                       closed FILE                it closed
//                       box CAPTION: TEXT          a message box was shown (the first 1000)
//                       input done                 the input script was played to its end
//   PID.N.screen      a window's screen: the header below in the first
//                     kRunHeaderBytes, then buffer k (0: the screen's own
//                     pixels, 1...: pages shown in place) at
//                     kRunHeaderBytes + k * run_buffer_bytes(width, height),
//                     0x00RRGGBB rows top down.
//
// TW_HEADLESS_INPUT holds the input, commands separated by ';':
//   k VK CH    a key pressed and released (CH: its character, -1 for none)
//   w MS       a pause
//   m X Y      the mouse moved to (X, Y)
//   c X Y B    a click at (X, Y) with button B (0 left, 1 right, 2 middle)
#pragma once

#include <stdint.h>

namespace tw::backend {

constexpr char kRunScreenMagic[8] = {'T', 'W', 'S', 'C', 'R', 'N', '1', 0};
constexpr uint64_t kRunHeaderBytes = 4096;
constexpr int kRunMaxBuffers = 8;
// Windows beyond this many keep no picture on disk.
constexpr int kRunMaxScreens = 16;

struct RunScreenHeader {
    char magic[8];
    uint32_t width, height;
    int32_t shown;   // the buffer on the screen
    uint32_t closed; // 1 once the window is gone
};

inline uint64_t run_buffer_bytes(uint32_t width, uint32_t height) {
    const uint64_t bytes = uint64_t{width} * height * 4;
    return (bytes + kRunHeaderBytes - 1) / kRunHeaderBytes * kRunHeaderBytes;
}

} // namespace tw::backend
