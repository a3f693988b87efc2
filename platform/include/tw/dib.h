/* Checks of bitmap files from outside, shared by every reader of them. */
#ifndef TW_DIB_H
#define TW_DIB_H

#include "tw/types.h"

#ifdef __cplusplus
namespace tw {
#endif

/* Where the parts of a BMP file lie; offsets from the start of the file. */
typedef struct tagTW_BITMAPFILELAYOUT {
    DWORD colors;       /* colour-table entries (4 bytes each) */
    DWORD colorsOffset; /* the colour table */
    DWORD bitsOffset;   /* the pixel bits */
    DWORD imageSize;    /* bytes of pixel bits the picture takes */
    DWORD bitsInFile;   /* of those, bytes the file holds; the rest reads as 0 */
    DWORD compression;  /* BI_RGB, BI_RLE8 or BI_RLE4 */
} TW_BITMAPFILELAYOUT;

/* Checks the headers of a BMP file of `fileSize` bytes: `head` holds its
 * first `headBytes` bytes (the 14-byte file header, the first 40 bytes of the
 * info header and, for BI_BITFIELDS, the 12 bytes that follow). TRUE, with
 * `layout` filled, when every part lies inside the file (a file may be short
 * by less than one row), no count overflows, the picture is at most 2^28
 * pixels and 2^24 on a side, and its bit count and compression can be read.
 * Bit fields are accepted only with the masks BI_RGB stands for. Core-header
 * files are refused. */
BOOL WINAPI TwCheckBitmapFile(const void* head, DWORD headBytes, uint64_t fileSize,
                              TW_BITMAPFILELAYOUT* layout);

/* Checks a DIB held in `size` bytes (header, colour table, pixel bits): TRUE
 * when all of it lies inside them and it can be decoded, by the same rules
 * as TwCheckBitmapFile, except that no byte may be missing. */
BOOL WINAPI TwCheckPackedDIB(const void* dib, size_t size);

#ifdef __cplusplus
}
#endif

#endif
