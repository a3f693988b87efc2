// Image files drawn onto the active page through the platform's picture
// service.
#include "graphics.h"
#include "window/window_data.h"

#include "twplatform.h"

#include <algorithm>
#include <limits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The whole file decoded, or null. Only a failed allocation of the file's
// memory is reported.
IPicture* readipicture(const char* file_name) {
    HANDLE file =
        CreateFileA(file_name, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) return NULL;
    DWORD high = 0;
    const DWORD size = GetFileSize(file, &high);
    // A file of 4 GiB or more cannot be held in one block of a DWORD size.
    if (size == INVALID_FILE_SIZE || high != 0) {
        CloseHandle(file);
        return NULL;
    }
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (block == NULL) {
        CloseHandle(file);
        showerrorbox("Insufficient memory to read image");
        return NULL;
    }
    DWORD got = 0;
    void* bytes = GlobalLock(block);
    const BOOL read = bytes != NULL && ReadFile(file, bytes, size, &got, NULL);
    CloseHandle(file);
    IPicture* picture = NULL;
    if (read && got == size) LoadPictureFromMemory(bytes, size, &picture);
    if (bytes != NULL) GlobalUnlock(block);
    GlobalFree(block);
    return picture;
}

// |b - a| + 1 in 64 bits, saturated to a LONG: the default corners
// (0, 2147483647) would overflow an int.
LONG extent(int a, int b) {
    const int64_t n = std::llabs(int64_t{b} - a) + 1;
    return static_cast<LONG>(std::min<int64_t>(n, std::numeric_limits<LONG>::max()));
}

// The open dialog: true with the chosen name in `name` (261 bytes).
bool ask_file_name(char* name) {
    static const char filter[] = "Image files (*.bmp, *.gif, *.jpg, *.ico, *.emf, *.wmf)\0"
                                 "*.BMP;*.GIF;*.JPG;*.ICO;*.EMF;*.WMF\0";
    OPENFILENAMEA ofn;
    std::memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = OPENFILENAME_SIZE_CLASSIC;
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = name;
    ofn.nMaxFile = 261;
    ofn.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    return GetOpenFileNameA(&ofn) != FALSE;
}

} // namespace

void readimagefile(const char* file_name, int left, int top, int right, int bottom) {
    char name[261] = {0};
    if (file_name == NULL) {
        if (!ask_file_name(name)) return;
        file_name = name;
    }
    IPicture* picture = readipicture(file_name);
    if (picture == NULL) return;
    HDC dc = BGI__GetTarnwickDC();
    OLE_XSIZE_HIMETRIC w = 0;
    OLE_YSIZE_HIMETRIC h = 0;
    picture->get_Width(&w);
    picture->get_Height(&h);
    picture->Render(dc, left, top, extent(left, right), extent(top, bottom), 0, h, w, -h, NULL);
    BGI__ReleaseTarnwickDC();
    picture->Release();
    RefreshWindow(NULL);
}
