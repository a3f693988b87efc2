/* Tarnwick: the bitmap toolkit (dibutil.h) for C and C++ programs.
 *
 * Device-independent bitmaps (DIBs) live in movable blocks of global memory
 * (GlobalLock gives the address of the header; GlobalUnlock releases it). A
 * block holds a BITMAPINFOHEADER (or a BITMAPCOREHEADER), the colour table
 * and the pixel bits, without gaps. Every block, bitmap and palette these
 * operations return belongs to the caller: blocks go with DestroyDIB (or
 * GlobalFree), bitmaps and palettes with DeleteObject.
 *
 * The records, constants and memory calls come from the platform headers
 * installed beside this one (tw/), which define each name once, so
 * graphics.h, dibutil.h and the classic windows.h may be included together,
 * in any order. */
#ifndef TARNWICK_DIBUTIL_H
#define TARNWICK_DIBUTIL_H

#include "tw/base_types.h"
#include "tw/export.h"
#include "tw/bitmap.h"
#include "tw/global_memory.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A DIB block. */
typedef HANDLE HDIB;

/* Header accessors: `lpDIB` is the address of a locked block. */
TW_API DWORD DIBWidth(char* lpDIB);
TW_API DWORD DIBHeight(char* lpDIB);
TW_API WORD DIBNumColors(char* lpDIB);
TW_API WORD PaletteSize(char* lpDIB);
TW_API char* FindDIBBits(char* lpDIB);

/* DIBs, palettes and bitmaps. */
TW_API HDIB CreateDIB(unsigned long width, unsigned long height, unsigned short bits);
TW_API HPALETTE CreateDIBPalette(HDIB hDIB);
TW_API HBITMAP DIBToBitmap(HDIB hDIB, HPALETTE hPal);
TW_API HDIB BitmapToDIB(HBITMAP hBitmap, HPALETTE hPal);

/* The screen's palette and format changes. */
TW_API int PalEntriesOnDevice(HDC hDC);
TW_API HPALETTE GetSystemPalette(void);
TW_API HDIB AllocRoomForDIB(BITMAPINFOHEADER bi, HBITMAP hBitmap);
TW_API HDIB ChangeDIBFormat(HDIB hDIB, unsigned short bits, unsigned long compression);
TW_API HDIB ChangeBitmapFormat(HBITMAP hBitmap, unsigned short bits, unsigned long compression,
                               HPALETTE hPal);

/* BMP files. SaveDIB returns 0 when written, 3 when the block cannot be
 * locked, 4 when the file cannot be created or written, 20 for no block. */
TW_API int SaveDIB(HDIB hDib, const char* file_name);
TW_API HDIB LoadDIB(const char* file_name);
TW_API HDIB ReadDIBFile(HANDLE file);
TW_API int DestroyDIB(HDIB hDib);

#ifdef __cplusplus
}
#endif

#endif
