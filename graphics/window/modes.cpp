// Driver and mode answers, error codes and messages, aspect ratio.
#include "window/window_internal.h"

#include <cstdio>

#include "state/dos_palette.h"
#include "text/text_cells.h"
#include "window/dos_display.h"

namespace {
// Indexed by the negated error code, from grOk at 0 to grInvalidDeviceNum at 15, so the order of
// the entries must not change.
char msg[16][40] = {
    "No error",
    "Graphics not installed",
    "Graphics hardware not detected",
    "Device driver not found",
    "Invalid device driver file",
    "Insufficient memory to load driver",
    "Out of memory in scan fill",
    "Out of memory in flood fill",
    "Font file not found",
    "Not enough meory to load font",
    "Invalid mode for selected driver",
    "Graphics error",
    "Graphics I/O error",
    "Invalid font file",
    "Invalid font number",
    "Invalid device number",
};
char driver_name[] = "EGAVGA";
// "<int>*<int> VGAHI" for any two ints.
char mode[32];

// Lowest and highest mode number, both inclusive.
struct ModeRange {
    int lo, hi;
};
// Indexed by driver number, CGA (1) to PC3270 (10).
const ModeRange mode_ranges[] = {{0, 4}, {0, 5}, {0, 1}, {0, 1}, {3, 3},
                                 {0, 1}, {0, 0}, {0, 5}, {0, 2}, {0, 0}};
} // namespace

// Stores `value` through `out` unless the caller passed no place for it.
static void store(int* out, int value) {
    if (out != NULL) *out = value;
}

// The answer is fixed and no hardware is examined; either pointer may be NULL.
void detectgraph(int* graphdriver, int* graphmode) {
    store(graphdriver, VGA);
    store(graphmode, VGAHI);
}

char* getdrivername(void) {
    return driver_name;
}
int getgraphmode(void) {
    return VGAHI;
}
int getmaxmode(void) {
    return VGAHI;
}

// The name carries the window's present size, whatever number is asked. The text sits in one
// shared buffer that the next call overwrites, so a caller who wants to keep it must copy it.
char* getmodename(int mode_number) {
    (void)mode_number;
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    // Two ints of up to 11 characters, the star, the 6 characters of the suffix and the terminator
    // make 30, which fits the 32 bytes.
    snprintf(mode, sizeof mode, "%d*%d VGAHI", data->width, data->height);
    return mode;
}

void getmoderange(int graphdriver, int* lomode, int* himode) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    // -1 stands for the driver in use: it becomes VGA and yields 0 to 2.
    if (graphdriver == -1) graphdriver = VGA;
    if (graphdriver >= CGA && graphdriver <= PC3270) {
        store(lomode, mode_ranges[graphdriver - CGA].lo);
        store(himode, mode_ranges[graphdriver - CGA].hi);
        return;
    }
    store(lomode, -1);
    store(himode, -1);
    // Kept in the window's record until graphresult fetches it; the -1 pair tells the caller at
    // once.
    data->error_code = grInvalidDriver;
}

int graphresult(void) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    if (BGI__BeforeInitgraph(data)) return grNoInitGraph;
    return data->error_code.exchange(grOk);
}

char* grapherrormsg(int errorcode) {
    // Codes are zero or negative, so this check keeps the index within 0 to 15: -4 picks entry 4,
    // while 1 and -16 return NULL.
    if (errorcode < grInvalidDeviceNum || errorcode > grOk) return NULL;
    return msg[-errorcode];
}

// The DOS display goes back to the text mode as the BIOS's mode set left
// it: the screen blank in the default palette, the text cursor at the top
// left. setgraphmode brings the graphics back. The Windows display keeps
// its picture.
void restorecrtmode(void) {
    if (!dos_display() || BGI__CurrentWindow < 0) return;
    WindowData* data = BGI__GetWindowDataPtr();
    BGI__TextScreenWindowOpened(data->width, data->height);
    BGI__DosPaletteReset();
    const int active = getactivepage();
    setactivepage(getvisualpage());
    const int x = getx(), y = gety();
    cleardevice();
    moveto(x, y);
    setactivepage(active);
    BGI__DosPaletteShow();
}

void setgraphmode(int mode_number) {
    (void)mode_number;
    graphdefaults();
    // The DOS display's mode set clears the text screen too.
    if (dos_display()) {
        WindowData* data = BGI__GetWindowDataPtr();
        BGI__TextScreenWindowOpened(data->width, data->height);
    }
    cleardevice();
}

void getaspectratio(int* xasp, int* yasp) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    store(xasp, data->aspect_x);
    store(yasp, data->aspect_y);
}

void setaspectratio(int xasp, int yasp) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    data->aspect_x = xasp;
    data->aspect_y = yasp;
}
