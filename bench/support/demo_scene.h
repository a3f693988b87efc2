// The animation demo's frame (demo/demo.cpp) for benchmarks: its moving
// state, its rules, and its drawing calls on a window of any size.
#pragma once

#include <graphics.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace tw::bench {

inline constexpr char demo_caption[] = "Uso de doble buffer";

// The demo's moving state and its rules (max_x = getmaxx(), max_y = getmaxy()).
struct Motion {
    int radio = 5, dr = 5;
    int circle_x = 0, circle_y = 0, circle_r = 5, circle_dx = 0, circle_dy = 0, circle_dr = 1;
    int text_x = 100, text_y = 100, text_dx = 0, text_dy = 0;
    int text_w = 0, text_h = 0;

    void start(int max_x, int max_y) {
        std::srand(1);
        circle_x = std::rand() % max_x;
        circle_y = std::rand() % max_y;
        circle_dx = std::rand() % 10 + 2;
        circle_dy = std::rand() % 10 + 2;
        text_dx = std::rand() % 10 + 2;
        text_dy = std::rand() % 10 - 2;
    }
    void step(int max, int max_y) {
        radio += dr;
        circle_x += circle_dx;
        circle_y += circle_dy;
        circle_r += circle_dr;
        if (circle_r > 30 || circle_r <= 4) circle_dr = -circle_dr;
        if (radio > max / 2) dr = -dr;
        if (radio <= 4) dr = -dr;
        if (circle_x > max - circle_r || circle_x < 0) circle_dx = -circle_dx;
        if (circle_y < 0 || circle_y > max_y - circle_r) circle_dy = -circle_dy;
        text_x += text_dx;
        text_y += text_dy;
        if (text_x > max - text_w || text_x < 0) text_dx = -text_dx;
        if (text_y > max_y - text_h || text_y < 0) text_dy = -text_dy;
    }
};

// Centres of the background ring.
inline std::vector<std::pair<int, int>> demo_ring(int max) {
    constexpr double pi = 3.141592653589793;
    std::vector<std::pair<int, int>> c;
    for (int i = 0; i < 40; i++) {
        double r = max / 5;
        int y = static_cast<int>(r * std::sin(i * pi / 18.0)) + max / 2;
        int x = static_cast<int>(r * std::cos(i * pi / 18.0)) + max / 2;
        c.emplace_back(x, y);
    }
    return c;
}

// The demo on the current window: its state, ring and caption.
struct DemoScene {
    int max = 0, max_y = 0;
    Motion motion;
    std::vector<std::pair<int, int>> centres;
    char text[sizeof demo_caption];

    DemoScene() {
        std::memcpy(text, demo_caption, sizeof text);
        max = getmaxx();
        max_y = getmaxy();
        motion.start(max, max_y);
        motion.text_w = textwidth(text);
        motion.text_h = textheight(text);
        centres = demo_ring(max);
    }

    // One frame, as the demo draws it: shows `page`, draws the other one.
    // The demo then waits, swaps the pages and steps the motion.
    void draw(int page) {
        const Motion& m = motion;
        setvisualpage(page);
        setactivepage(1 - page);
        cleardevice();
        setcolor(LIGHTBLUE);
        for (auto [x, y] : centres)
            circle(x, y, 50);
        setcolor(YELLOW);
        circle(m.circle_x, m.circle_y, m.circle_r);
        setcolor(LIGHTGREEN);
        int l = max / 2 - m.radio, t = max_y / 2 - m.radio, r = max / 2 + m.radio,
            b = max_y / 2 + m.radio;
        rectangle(l, t, r, b);
        rectangle(l + 3, t + 3, r - 3, b - 3);
        outtextxy(m.text_x, m.text_y, text);
    }
    void step() { motion.step(max, max_y); }
};

} // namespace tw::bench
