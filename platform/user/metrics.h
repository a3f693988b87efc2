// The platform's fixed metrics.
#pragma once

namespace tw::user {

constexpr int kCaptionHeight = 22;
constexpr int kDialogFrame = 3;
constexpr int kBorder = 1;
constexpr int kSizingFrame = 4;
constexpr int kDoubleClickWidth = 4;
constexpr int kDoubleClickHeight = 4;
constexpr unsigned kDoubleClickTime = 500; // ms
// Largest client width or height a window can have (mouse coordinates are
// 16-bit signed values).
constexpr int kMaxClientSize = 32767;

// Window positions are kept within this distance of the origin, so sums of
// positions and sizes stay far from overflow.
constexpr int kMaxPosition = 1 << 20;
inline int clamp_position(int v) {
    return v < -kMaxPosition ? -kMaxPosition : v > kMaxPosition ? kMaxPosition : v;
}

} // namespace tw::user
