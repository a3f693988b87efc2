// printimage: a rectangle of a page on one printed sheet, at a given width
// with its proportions kept, below an optional title line.
#include "image/page_copy.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <mutex>

namespace {

// The printer and settings chosen last, for the whole process. Calls from
// several threads (window menus and the program) take turns.
PRINTDLGA pd_Printer;
std::mutex pd_Printer_mutex;

// Truncates toward zero; absurd widths and margins saturate (NaN gives 0).
int Trunc(double v) {
    if (std::isnan(v)) return 0;
    if (v >= INT_MAX) return INT_MAX;
    if (v <= INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// Draws the copy on a page of a new job of the printer context; false when
// the job cannot start. The caller ends the job.
bool PrintPage(HDC printer, const WindowData& data, const PageCopy& copy, const char* title,
               double width, double left_margin, double top_margin) {
    const double dpx = GetDeviceCaps(printer, LOGPIXELSX);
    const double dpy = GetDeviceCaps(printer, LOGPIXELSY);
    const double w = copy.width(), h = copy.height();
    const double xscale = (dpx * width) / w;
    const double yscale = (dpy * xscale) / dpx;

    DOCINFOA job{};
    job.cbSize = sizeof job;
    job.lpszDocName = "Tarnwick";
    if (StartDocA(printer, &job) == SP_ERROR) return false;
    StartPage(printer);
    if (title == NULL) title = data.title.c_str();
    if (title[0] != '\0') {
        TextOutA(printer, Trunc(dpx * left_margin), Trunc(dpy * top_margin), title,
                 static_cast<int>(std::strlen(title)));
        top_margin += 0.25;
    }
    if (GetDeviceCaps(printer, RASTERCAPS) & RC_BITBLT)
        StretchBlt(printer, Trunc(dpx * left_margin), Trunc(dpy * top_margin), Trunc(w * xscale),
                   Trunc(h * yscale), copy.dc(), 0, 0, copy.width(), copy.height(), SRCCOPY);
    EndPage(printer);
    return true;
}

} // namespace

extern "C" void printimage(const char* title, double width, double left_margin, double top_margin,
                           int left, int top, int right, int bottom, bool active, HWND hwnd) {
    std::lock_guard<std::mutex> turn(pd_Printer_mutex);
    if (pd_Printer.hDevMode == NULL && pd_Printer.hDevNames == NULL) {
        std::memset(&pd_Printer, 0, sizeof pd_Printer);
        pd_Printer.lStructSize = sizeof pd_Printer;
        pd_Printer.Flags = PD_RETURNDEFAULT;
        if (!PrintDlgA(&pd_Printer)) return;
        pd_Printer.Flags &= ~PD_RETURNDEFAULT;
    }
    pd_Printer.Flags |= PD_RETURNDC;
    if (!PrintDlgA(&pd_Printer)) return;
    HDC printer = pd_Printer.hDC;

    WindowData* data = BGI__GetWindowDataPtr(hwnd);
    if (data != NULL &&
        data->dc_mutex.lock_for(BGI__LockTimeoutMs.load(std::memory_order_relaxed))) {
        bool started;
        {
            PageCopy copy(*data, ChosenPage(*data, active), left, top, right, bottom);
            started = PrintPage(printer, *data, copy, title, width, left_margin, top_margin);
        }
        data->dc_mutex.unlock();
        // Sending the job may wait on the print server: the window's pages
        // are free meanwhile.
        if (started) EndDoc(printer);
    }
    // Each dialog gives a new context; the one used here is not needed again.
    DeleteDC(printer);
    pd_Printer.hDC = NULL;
}
