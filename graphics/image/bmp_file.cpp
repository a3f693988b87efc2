// BMP files: SaveDIB, LoadDIB, ReadDIBFile, DestroyDIB.
#include "image/dib_block.h"
#include "image/program_file_name.h"
#include "image/staged_file.h"
#include "window/window_data.h"

namespace {

constexpr WORD kBmpType = 0x4D42; // "BM"

bool ReadExactly(HANDLE file, void* to, DWORD bytes) {
    DWORD got = 0;
    return ReadFile(file, to, bytes, &got, nullptr) && got == bytes;
}

bool SeekTo(HANDLE file, DWORD offset) {
    LONG high = 0;
    return SetFilePointer(file, static_cast<LONG>(offset), &high, FILE_BEGIN) !=
               INVALID_SET_FILE_POINTER ||
           GetLastError() == NO_ERROR;
}

// The file's bytes from the block, or the failure's code with its last
// error in `error` (unlocking the block would clear it).
int WriteDib(StagedFile& file, HDIB dib, DWORD* error) {
    auto fail = [error](int code) {
        *error = GetLastError();
        return code;
    };
    DibLock lock(dib);
    if (!lock) return fail(3);
    char* p = lock.get();
    if (!DibIsInfoHeader(p)) return file.Commit() ? 0 : fail(4);
    BITMAPINFOHEADER* bi = DibInfo(p);
    uint64_t image;
    if (bi->biCompression == BI_RLE8 || bi->biCompression == BI_RLE4) {
        image = bi->biSizeImage;
    } else {
        // Recomputed from the rows, also for top-down DIBs, and kept in the block.
        image = DibImageBytes(bi->biBitCount, bi->biWidth, bi->biHeight);
        if (image > UINT32_MAX) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return fail(4);
        }
        bi->biSizeImage = static_cast<DWORD>(image);
    }
    const uint64_t dib_size = uint64_t{bi->biSize} + PaletteSize(p) + image;
    // A block shorter than its header says is not read past its end.
    if (dib_size > GlobalSize(dib) || dib_size + sizeof(BITMAPFILEHEADER) > UINT32_MAX) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return fail(4);
    }
    BITMAPFILEHEADER fh{};
    fh.bfType = kBmpType;
    fh.bfSize = static_cast<DWORD>(dib_size + sizeof fh);
    fh.bfOffBits = static_cast<DWORD>(sizeof fh + bi->biSize + PaletteSize(p));
    // The old file is replaced only by a whole new one.
    const bool ok =
        file.Write(&fh, sizeof fh) && file.Write(p, static_cast<DWORD>(dib_size)) && file.Commit();
    return ok ? 0 : fail(4);
}

} // namespace

extern "C" {

int SaveDIB(HDIB dib, const char* file_name) {
    if (!dib) return 20;
    StagedFile file(BGI__ProgramFileName(file_name));
    if (!file.opened()) return 4;
    DWORD error = NO_ERROR;
    const int code = WriteDib(file, dib, &error);
    if (code != 0) SetLastError(error);
    return code;
}

HDIB LoadDIB(const char* file_name) {
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    HDIB dib = nullptr;
    HANDLE file =
        CreateFileA(BGI__ProgramFileName(file_name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        showerrorbox("File not found");
    } else {
        dib = ReadDIBFile(file);
        CloseHandle(file);
    }
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return dib;
}

HDIB ReadDIBFile(HANDLE file) {
    // The file header, the first 40 bytes of the header and, for bit fields,
    // the 12 bytes of masks after them.
    BYTE head[sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + 12];
    constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // A FIFO or a device would be read without end.
    if (GetFileType(file) != FILE_TYPE_DISK) return nullptr;
    HDIB dib = GlobalAlloc(GMEM_MOVEABLE, sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    if (!dib) return nullptr;
    auto refuse = [&dib]() -> HDIB {
        GlobalFree(dib);
        return nullptr;
    };
    if (!ReadExactly(file, head, sizeof(BITMAPFILEHEADER))) return refuse();
    WORD type;
    std::memcpy(&type, head, sizeof type);
    if (type != kBmpType) return refuse();
    if (!ReadExactly(file, head + sizeof(BITMAPFILEHEADER), sizeof(BITMAPINFOHEADER)))
        return refuse();
    BITMAPINFOHEADER bi;
    std::memcpy(&bi, head + sizeof(BITMAPFILEHEADER), sizeof bi);
    if (bi.biSize == sizeof(BITMAPCOREHEADER)) return refuse();
    DWORD head_bytes = kHeaders;
    if (bi.biCompression == BI_BITFIELDS && ReadExactly(file, head + kHeaders, 12))
        head_bytes += 12;
    DWORD size_high = 0;
    const DWORD size_low = GetFileSize(file, &size_high);
    if (size_low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return refuse();
    const uint64_t file_size = (uint64_t{size_high} << 32) | size_low;
    TW_BITMAPFILELAYOUT layout;
    if (!TwCheckBitmapFile(head, head_bytes, file_size, &layout)) return refuse();

    // The block holds a 40-byte header whatever the file's header size, then
    // the colour table and the pixel bits.
    bi.biSize = sizeof(BITMAPINFOHEADER);
    bi.biCompression = layout.compression;
    bi.biClrUsed = layout.colors;
    bi.biSizeImage = layout.imageSize;
    const size_t table = size_t{layout.colors} * sizeof(RGBQUAD);
    HDIB grown = GlobalReAlloc(dib, sizeof bi + table + layout.imageSize, 0);
    if (!grown) return refuse();
    dib = grown;
    DibLock lock(dib);
    char* p = lock.get();
    if (!p) return refuse();
    std::memcpy(p, &bi, sizeof bi);
    if (!SeekTo(file, layout.colorsOffset) ||
        !ReadExactly(file, p + sizeof bi, static_cast<DWORD>(table)) ||
        !SeekTo(file, layout.bitsOffset) ||
        !ReadExactly(file, p + sizeof bi + table, layout.bitsInFile)) {
        GlobalUnlock(dib);
        return refuse();
    }
    // A file short by less than a row: the missing bytes read as 0.
    std::memset(p + sizeof bi + table + layout.bitsInFile, 0, layout.imageSize - layout.bitsInFile);
    return dib;
}

int DestroyDIB(HDIB dib) {
    GlobalFree(dib);
    return 0;
}

} // extern "C"
