#include "ratio_table.h"

int main(int argc, char** argv) {
    using tw::bench::Goal;
    // Raw rasterizer goals: at least twice cairo, no slower than half the
    // plain loop; whole-page fills at 90% of the faster of memset and
    // `rep stosd`; flood fills at half the scan-and-fill floor on an open
    // page and 80% of a plain span fill on a maze; one-pixel outlines within
    // 1.3 times the loops that store their pixels.
    return tw::bench::run_with_ratio_table(argc, argv,
                                           {{"line50", {2, 0.5, 0, 0}},
                                            {"line600", {2, 0.5, 0, 0}},
                                            {"bar50", {2, 0.5, 0, 0}},
                                            {"fullpage", {0, 0.9, 0, 0}},
                                            {"page640x480", {0, 0.9, 0, 0}},
                                            {"page1920x1080", {0, 0.9, 0, 0}},
                                            {"page3840x2160", {0, 0.9, 0, 0}},
                                            {"flood3840x2160", {0, 0.5, 0, 0}},
                                            {"flood_maze1920x1080", {0, 0.8, 0, 0}},
                                            {"pixel", {2, 0.5, 0, 20e6}},
                                            {"curves/circle50", {2, 1 / 1.3, 0, 0}},
                                            {"outlines/ellipse60x40", {0, 1 / 1.3, 0, 0}},
                                            {"outlines/arc50_30_240", {0, 1 / 1.3, 0, 0}},
                                            {"outlines/rectangle50", {0, 1 / 1.3, 0, 0}},
                                            {"outlines/drawpoly10", {0, 1 / 1.3, 0, 0}},
                                            {"curves/polygon10", {2, 0.5, 0, 0}},
                                            {"curves/flood1920x1080", {0, 0.5, 0, 200e6}}});
}
