// Bounding boxes and end points of curves and pies. Results that leave the
// int range are saturated to it.
#pragma once

void CenterToBox(int x, int y, int xradius, int yradius, int* left, int* top, int* right,
                 int* bottom);

// End points of the arc from stangle to endangle (degrees, counter-clockwise
// from 3 o'clock) on the ellipse around (x, y); offsets are cut toward zero.
void ArcEndPoints(int x, int y, int xradius, int yradius, int stangle, int endangle, int* xstart,
                  int* ystart, int* xend, int* yend);
