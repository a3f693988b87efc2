// writeimagefile: a rectangle of a page saved as a BMP file.
#include "image/file_report.h"
#include "image/page_copy.h"
#include "image/save_name.h"

#include "dibutil.h"

#include <cstring>
#include <string>

namespace {

// The save dialog; false when cancelled or failed.
bool AskFileName(std::string* name) {
    // Zeroed because the dialog takes the buffer's text as its initial name; the size includes the
    // terminating null.
    char buffer[261] = {0};
    OPENFILENAMEA ofn;
    std::memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFilter = "Bitmap files (*.bmp)\0*.BMP\0";
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = sizeof buffer;
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN;
    if (!GetSaveFileNameA(&ofn)) return false;
    *name = BGI__WithBmpExtension(buffer);
    return true;
}

// Why SaveDIB failed, from its code and the last error it left.
std::string SaveFailure(int code, DWORD error) {
    // Decided by the code alone; the other failures are told apart by the last error.
    if (code == 3) return "the picture could not be locked";
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return "its folder does not exist";
    if (error == ERROR_ACCESS_DENIED) return "access is denied, or the name is not a regular file";
    return BGI__ErrorReason(error);
}

} // namespace

// A name passed in is used as it stands; only a dialog answer gets the extension, so "cat" typed
// there becomes "cat.BMP". The picture is copied and saved under the page lock, while the outcome
// is kept in variables and reported after the unlock.
extern "C" void writeimagefile(const char* file_name, int left, int top, int right, int bottom,
                               bool active, HWND hwnd) {
    std::string name;
    if (file_name != NULL)
        name = file_name;
    else if (!AskFileName(&name))
        return;

    WindowData* data = BGI__GetWindowDataPtr(hwnd);
    if (data == NULL) return;
    if (!data->dc_mutex.lock_for(BGI__LockTimeoutMs.load(std::memory_order_relaxed))) {
        BGI__ReportFileFailure(data, grIOerror, "save", name, "the window's pages stayed locked");
        return;
    }
    HDIB dib = NULL;
    int code = 0;
    DWORD error = NO_ERROR;
    {
        PageCopy copy(*data, ChosenPage(*data, active), left, top, right, bottom);
        dib = BitmapToDIB(copy.bitmap(), NULL);
        if (dib != NULL) {
            // Cleared so that an error read below comes from this save; it is read before the
            // unlock can change it.
            SetLastError(NO_ERROR);
            code = SaveDIB(dib, name.c_str());
            error = GetLastError();
        }
        data->dc_mutex.unlock();
    }
    // A null DIB skips the save and leaves the code at 0, so the code alone does not show success.
    if (dib == NULL)
        BGI__ReportFileFailure(data, grIOerror, "save", name, "not enough memory for the picture");
    else if (code != 0)
        BGI__ReportFileFailure(data, grIOerror, "save", name, SaveFailure(code, error));
    if (dib != NULL) DestroyDIB(dib);
}
