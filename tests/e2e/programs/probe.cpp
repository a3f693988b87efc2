// A small graphics.h program that end-to-end tests drive through its
// standard input and watch on its standard output.
//
//   probe <width> <height> <title> [<left> <top> [open]]
//
// With "open" the window is made with the close flag off (closing it does
// not end the program).
// Prints "ready" once the window is open, then answers one line per
// command read from standard input:
//   getch              "waiting", then "key <value> <kbhit after it>"
//   kbhit              "kbhit <value>"
//   queue <kind> <0|1> setmousequeuestatus; "ok"
//   handler <kind>     a handler printing "handler <kind> <x> <y> <mousex> <mousey>"
//   clicks <kind>      "clicks <kind> <x> <y> <x> <y> ..." (all queued, oldest first)
//   menu               "menu <count>", then "item <flags> <id> <text>" per item
//   errorbox <text>    showerrorbox; "closed" once it is dismissed
//   closeall           closegraph() of every window; "ok"
//   fill <r> <g> <b>   fills the active page with that RGB colour; "ok"
//   flip <r> <g> <b>   fills the page not shown and swaps the pages; "ok"
//   onshown <r> <g> <b> fills the page shown; "ok"
//   spin               "spinning", then draws pixels until the program ends
//   scene              draws a fixed picture of figures, fills and text; "ok"
//   window <w> <h> <title>  another window (then the current one); "window <id>"
//   current <id>       setcurrentwindow; "ok"
//   quit               ends the program with status 0
#include <graphics.h>
#include <tarnwick_test.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

template <int Kind> void report(int x, int y) {
    std::printf("handler %d %d %d %d %d\n", Kind, x, y, mousex(), mousey());
    std::fflush(stdout);
}

void (*handler_for(int kind))(int, int) {
    switch (kind) {
    case WM_MOUSEMOVE:
        return report<WM_MOUSEMOVE>;
    case WM_LBUTTONDOWN:
        return report<WM_LBUTTONDOWN>;
    case WM_LBUTTONUP:
        return report<WM_LBUTTONUP>;
    case WM_LBUTTONDBLCLK:
        return report<WM_LBUTTONDBLCLK>;
    case WM_RBUTTONDOWN:
        return report<WM_RBUTTONDOWN>;
    case WM_MOUSEWHEEL:
        return report<WM_MOUSEWHEEL>;
    default:
        return nullptr;
    }
}

// Outlines, wide and styled lines, pattern and solid fills, arcs and text:
// the same pixels on every display (a window of 260 x 260).
void draw_scene() {
    cleardevice();
    setcolor(YELLOW);
    circle(60, 60, 40);
    setfillstyle(HATCH_FILL, LIGHTRED);
    fillellipse(180, 60, 50, 30);
    setcolor(LIGHTCYAN);
    setlinestyle(DASHED_LINE, 0, THICK_WIDTH);
    line(10, 115, 250, 135);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    int poly[] = {20, 150, 90, 180, 50, 230, 10, 200, 20, 150};
    setfillstyle(SOLID_FILL, GREEN);
    fillpoly(5, poly);
    setcolor(LIGHTMAGENTA);
    setfillstyle(INTERLEAVE_FILL, BLUE);
    bar3d(120, 160, 180, 215, 12, 1);
    pieslice(220, 200, 30, 300, 35);
    arc(60, 60, 200, 340, 25);
    setcolor(WHITE);
    outtextxy(10, 240, "Tarnwick 260");
    rectangle(0, 0, getmaxx(), getmaxy());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: probe <width> <height> <title> [<left> <top> [open]]\n");
        return 2;
    }
    int left = argc > 5 ? std::atoi(argv[4]) : 0;
    int top = argc > 5 ? std::atoi(argv[5]) : 0;
    bool closeflag = !(argc > 6 && std::string(argv[6]) == "open");
    initwindow(std::atoi(argv[1]), std::atoi(argv[2]), argv[3], left, top, false, closeflag);
    setcolor(WHITE);
    rectangle(0, 0, getmaxx(), getmaxy());
    std::printf("ready\n");
    std::fflush(stdout);

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string cmd;
        in >> cmd;
        if (cmd == "getch") {
            std::printf("waiting\n");
            std::fflush(stdout);
            int c = getch();
            std::printf("key %d %d\n", c, kbhit());
        } else if (cmd == "kbhit") {
            std::printf("kbhit %d\n", kbhit());
        } else if (cmd == "queue") {
            int kind = 0, all = 0;
            in >> kind >> all;
            setmousequeuestatus(kind, all != 0);
            std::printf("ok\n");
        } else if (cmd == "handler") {
            int kind = 0;
            in >> kind;
            registermousehandler(kind, handler_for(kind));
            std::printf("ok\n");
        } else if (cmd == "clicks") {
            int kind = 0;
            in >> kind;
            std::printf("clicks %d", kind);
            while (ismouseclick(kind)) {
                int x = 0, y = 0;
                getmouseclick(kind, x, y);
                std::printf(" %d %d", x, y);
            }
            std::printf("\n");
        } else if (cmd == "menu") {
            int n = twtest_system_menu_count(getcurrentwindow());
            std::printf("menu %d\n", n);
            for (int i = 0; i < n; i++) {
                unsigned flags = 0, id = 0;
                char text[128] = "";
                twtest_system_menu_item(getcurrentwindow(), i, &flags, &id, text, sizeof text);
                std::printf("item %u %u %s\n", flags, id, text);
            }
        } else if (cmd == "errorbox") {
            std::string text;
            std::getline(in >> std::ws, text);
            showerrorbox(text.c_str());
            std::printf("closed\n");
        } else if (cmd == "closeall") {
            closegraph();
            std::printf("ok\n");
        } else if (cmd == "fill" || cmd == "flip" || cmd == "onshown") {
            int r = 0, g = 0, b = 0;
            in >> r >> g >> b;
            if (cmd == "flip") setactivepage(getvisualpage() == 0 ? 1 : 0);
            if (cmd == "onshown") setactivepage(getvisualpage());
            setfillstyle(SOLID_FILL, COLOR(r, g, b));
            bar(0, 0, getmaxx() + 1, getmaxy() + 1);
            if (cmd == "flip") swapbuffers();
            std::printf("ok\n");
        } else if (cmd == "window") {
            int w = 0, h = 0;
            std::string title;
            in >> w >> h >> title;
            const int id = initwindow(w, h, title.c_str(), 400, 300);
            setcolor(WHITE);
            rectangle(0, 0, getmaxx(), getmaxy());
            std::printf("window %d\n", id);
        } else if (cmd == "current") {
            int id = 0;
            in >> id;
            setcurrentwindow(id);
            std::printf("ok\n");
        } else if (cmd == "scene") {
            draw_scene();
            std::printf("ok\n");
        } else if (cmd == "spin") {
            std::printf("spinning\n");
            std::fflush(stdout);
            for (long i = 0;; i++) {
                putpixel(static_cast<int>(i % 100), 5, static_cast<int>(i % 16));
                delay(1);
            }
        } else if (cmd == "quit") {
            std::printf("bye\n");
            std::fflush(stdout);
            return 0;
        } else {
            std::printf("unknown %s\n", cmd.c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}
