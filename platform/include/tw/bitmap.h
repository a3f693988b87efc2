/* Bitmap records: device bitmaps, device-independent bitmap headers and
 * colour tables, BMP file headers and logical palettes; object deletion and
 * description. Installed with the library (dibutil.h uses it). */
#ifndef TW_BITMAP_H
#define TW_BITMAP_H

#include "tw/base_types.h"
#include "tw/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Device-independent bitmaps. */
#define BI_RGB 0
#define BI_RLE8 1
#define BI_RLE4 2
#define BI_BITFIELDS 3
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1
#define CBM_INIT 0x04

typedef struct tagBITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
} BITMAP, *PBITMAP, *LPBITMAP;

/* Blue comes first, whereas a COLORREF keeps red in its lowest byte, so the two can't be copied
   onto each other unswapped. */
typedef struct tagRGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
} RGBQUAD, *LPRGBQUAD;

typedef struct tagRGBTRIPLE {
    BYTE rgbtBlue;
    BYTE rgbtGreen;
    BYTE rgbtRed;
} RGBTRIPLE;

typedef struct tagBITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    /* Positive when rows run bottom up, negative when top down; the row count is the magnitude. */
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    /* 0 means the full table for the bit count, so 256 entries at 8 bits. */
    DWORD biClrUsed;
    DWORD biClrImportant;
} BITMAPINFOHEADER, *PBITMAPINFOHEADER, *LPBITMAPINFOHEADER;

typedef struct tagBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    /* Stands for a table of varying length: 16 colours need 40 + 16 * 4 = 104 bytes, not
       sizeof(BITMAPINFO), which is 44. */
    RGBQUAD bmiColors[1];
} BITMAPINFO, *PBITMAPINFO, *LPBITMAPINFO;

/* 12 bytes long; the leading size field tells it from the 40-byte header. */
typedef struct tagBITMAPCOREHEADER {
    DWORD bcSize;
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
} BITMAPCOREHEADER, *PBITMAPCOREHEADER, *LPBITMAPCOREHEADER;

typedef struct tagBITMAPCOREINFO {
    BITMAPCOREHEADER bmciHeader;
    RGBTRIPLE bmciColors[1];
} BITMAPCOREINFO, *LPBITMAPCOREINFO;

#pragma pack(push, 2)
/* Packing to 2 puts bfSize at offset 2 and keeps the record at 14 bytes, as in the file; natural
   alignment would make it 16. */
typedef struct tagBITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
} BITMAPFILEHEADER, *PBITMAPFILEHEADER, *LPBITMAPFILEHEADER;
#pragma pack(pop)

/* Red first, the reverse of RGBQUAD, so convert field by field. */
typedef struct tagPALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
} PALETTEENTRY, *PPALETTEENTRY, *LPPALETTEENTRY;

typedef struct tagLOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    /* First of palNumEntries entries; 256 of them take 4 + 256 * 4 = 1028 bytes. */
    PALETTEENTRY palPalEntry[1];
} LOGPALETTE, *PLOGPALETTE, *LPLOGPALETTE;

TW_API BOOL WINAPI DeleteObject(HGDIOBJ h) TW_SYSTEM_NAME(DeleteObject);
TW_API int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv) TW_SYSTEM_NAME(GetObjectA);

#ifdef __cplusplus
}
#endif

#endif
