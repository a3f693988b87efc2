// writeimagefile: a rectangle of a page saved as a BMP file.
#include "image/page_copy.h"
#include "image/save_name.h"

#include "dibutil.h"

#include <cstring>
#include <string>

namespace {

// The save dialog; false when cancelled or failed.
bool AskFileName(std::string* name) {
    // The dialog reads this buffer too: an empty string means no name is filled in at the start.
    char buffer[261] = {0};
    OPENFILENAMEA ofn;
    std::memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = sizeof ofn;
    // A label and its mask; the last written null and the literal's own terminator form the double
    // null that ends the list.
    ofn.lpstrFilter = "Bitmap files (*.bmp)\0*.BMP\0";
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = sizeof buffer;
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN;
    if (!GetSaveFileNameA(&ofn)) return false;
    *name = BGI__WithBmpExtension(buffer);
    return true;
}

} // namespace

extern "C" void writeimagefile(const char* file_name, int left, int top, int right, int bottom,
                               bool active, HWND hwnd) {
    // The name is settled before the lock is taken, so an open dialog does not keep other threads
    // from the window's pages.
    std::string name;
    if (file_name != NULL)
        name = file_name;
    else if (!AskFileName(&name))
        return;

    WindowData* data = BGI__GetWindowDataPtr(hwnd);
    if (data == NULL ||
        WaitForSingleObject(data->dc_mutex, BGI__LockTimeoutMs.load(std::memory_order_relaxed)) !=
            WAIT_OBJECT_0)
        return;
    // Declared outside the block because it outlives the copy and is destroyed last.
    HDIB dib = NULL;
    {
        PageCopy copy(*data, ChosenPage(*data, active), left, top, right, bottom);
        dib = BitmapToDIB(copy.bitmap(), NULL);
        if (dib != NULL) SaveDIB(dib, name.c_str());
        ReleaseMutex(data->dc_mutex);
    }
    if (dib != NULL) DestroyDIB(dib);
}
