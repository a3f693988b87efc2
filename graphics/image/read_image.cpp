// Image files drawn onto the active page through the platform's picture
// service.
#include "graphics.h"
#include "image/file_report.h"
#include "image/program_file_name.h"
#include "state/dos_palette.h"
#include "window/dos_display.h"
#include "window/window_data.h"

#include "twplatform.h"

#include <algorithm>
#include <limits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Why a picture was not read: a BGI error code and a text.
struct Failure {
    int code = grOk;
    std::string reason;
};

IPicture* Fail(Failure* failure, int code, const char* reason) {
    failure->code = code;
    failure->reason = reason;
    return NULL;
}

// Opened only if it is a regular file: a FIFO or a device would be read
// without end.
HANDLE OpenPictureFile(const char* file_name, Failure* failure) {
    HANDLE file = CreateFileA(BGI__ProgramFileName(file_name).c_str(), GENERIC_READ,
                              FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        Fail(failure, grIOerror,
             error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? "no such file"
             : error == ERROR_ACCESS_DENIED ? "access is denied, or it is a folder"
                                            : "it cannot be opened");
        return INVALID_HANDLE_VALUE;
    }
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        Fail(failure, grIOerror, "not a regular file");
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

// The whole file decoded, or null with the reason in `failure`. Its first
// bytes are looked at before the rest is read; only a failed allocation of
// the file's memory shows a box.
IPicture* ReadPicture(HANDLE file, Failure* failure) {
    DWORD high = 0;
    const DWORD low = GetFileSize(file, &high);
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR)
        return Fail(failure, grIOerror, "its size cannot be told");
    const uint64_t size = uint64_t{high} << 32 | low;
    BYTE head[TW_PICTURE_HEAD_SIZE];
    DWORD got = 0;
    const DWORD head_size = static_cast<DWORD>(std::min<uint64_t>(size, sizeof head));
    if (!ReadFile(file, head, head_size, &got, NULL) || got != head_size)
        return Fail(failure, grIOerror, "it cannot be read");
    switch (CheckPictureHeader(head, head_size, size)) {
    case S_OK:
        break;
    case E_OUTOFMEMORY:
        return Fail(failure, grNoLoadMem, "the file is larger than any picture it may hold");
    default:
        return Fail(failure, grError,
                    size == 0 ? "the file is empty"
                              : "not a BMP, GIF, JPEG, PNG, icon or metafile picture");
    }
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<size_t>(size));
    if (block == NULL) {
        showerrorbox("Insufficient memory to read image");
        return Fail(failure, grNoLoadMem, "not enough memory to read it");
    }
    BYTE* bytes = static_cast<BYTE*>(GlobalLock(block));
    const DWORD rest = static_cast<DWORD>(size - head_size);
    IPicture* picture = NULL;
    if (bytes == NULL) {
        Fail(failure, grNoLoadMem, "not enough memory to read it");
    } else {
        std::memcpy(bytes, head, head_size);
        if (!ReadFile(file, bytes + head_size, rest, &got, NULL) || got != rest) {
            Fail(failure, grIOerror, "it could not be read whole");
        } else {
            const HRESULT hr = LoadPictureFromMemory(bytes, static_cast<size_t>(size), &picture);
            if (hr == E_OUTOFMEMORY)
                Fail(failure, grNoLoadMem, "the picture is too large");
            else if (FAILED(hr) || picture == NULL)
                Fail(failure, grError, "the picture is damaged, or asks for too much work");
        }
        GlobalUnlock(block);
    }
    GlobalFree(block);
    return picture;
}

IPicture* readipicture(const char* file_name, Failure* failure) {
    HANDLE file = OpenPictureFile(file_name, failure);
    if (file == INVALID_HANDLE_VALUE) return NULL;
    IPicture* picture = ReadPicture(file, failure);
    CloseHandle(file);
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
    // Every format the picture service reads.
    static const char filter[] = "Image files (*.bmp, *.gif, *.jpg, *.png, *.ico, *.emf, *.wmf)\0"
                                 "*.BMP;*.GIF;*.JPG;*.JPEG;*.PNG;*.ICO;*.EMF;*.WMF\0";
    OPENFILENAMEA ofn;
    std::memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = OPENFILENAME_SIZE_CLASSIC;
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = name;
    ofn.nMaxFile = 261;
    ofn.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    return GetOpenFileNameA(&ofn) != FALSE;
}

// The DOS display's pages hold colour numbers: the picture just drawn at
// (left, top) (logical coordinates) becomes the numbers nearest its colours,
// on the part of the page it covers.
void dos_numbers_of_picture(const WindowData& data, HDC dc, int left, int top, LONG width,
                            LONG height) {
    POINT origin = {0, 0};
    GetViewportOrgEx(dc, &origin);
    const int64_t x0 = std::max<int64_t>(left, -int64_t{origin.x});
    const int64_t y0 = std::max<int64_t>(top, -int64_t{origin.y});
    const int64_t x1 = std::min<int64_t>(int64_t{left} + width, int64_t{data.width} - origin.x);
    const int64_t y1 = std::min<int64_t>(int64_t{top} + height, int64_t{data.height} - origin.y);
    if (x0 >= x1 || y0 >= y1) return;
    const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    TwGetPixelRows(dc, static_cast<int>(x0), static_cast<int>(y0), w, h, pixels.data(), w * 4);
    BGI__DosNumbersOfPixels(pixels.data(), pixels.size());
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    StretchDIBits(dc, static_cast<int>(x0), static_cast<int>(y0), w, h, 0, 0, w, h, pixels.data(),
                  &info, DIB_RGB_COLORS, SRCCOPY);
}

} // namespace

void readimagefile(const char* file_name, int left, int top, int right, int bottom) {
    char name[261] = {0};
    if (file_name == NULL) {
        if (!ask_file_name(name)) return;
        file_name = name;
    }
    Failure failure;
    IPicture* picture = readipicture(file_name, &failure);
    if (picture == NULL) {
        BGI__ReportFileFailure(BGI__FindCurrentWindowData(), failure.code, "read", file_name,
                               failure.reason);
        return;
    }
    HDC dc = BGI__GetTarnwickDC();
    OLE_XSIZE_HIMETRIC w = 0;
    OLE_YSIZE_HIMETRIC h = 0;
    picture->get_Width(&w);
    picture->get_Height(&h);
    picture->Render(dc, left, top, extent(left, right), extent(top, bottom), 0, h, w, -h, NULL);
    if (dc != NULL && dos_display())
        dos_numbers_of_picture(*BGI__GetWindowDataPtr(), dc, left, top, extent(left, right),
                               extent(top, bottom));
    BGI__ReleaseTarnwickDC();
    picture->Release();
    RefreshWindow(NULL);
}
