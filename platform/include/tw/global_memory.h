/* Local and global memory blocks. Installed with the library (dibutil.h
 * uses it). */
#ifndef TW_GLOBAL_MEMORY_H
#define TW_GLOBAL_MEMORY_H

#include "tw/base_types.h"
#include "tw/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Local and global memory. A moveable global block is a handle; locking it
 * gives its address. */
#define LMEM_FIXED 0x0000u
#define LMEM_MOVEABLE 0x0002u
#define LMEM_ZEROINIT 0x0040u
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)
#define GMEM_FIXED 0x0000u
#define GMEM_MOVEABLE 0x0002u
#define GMEM_ZEROINIT 0x0040u
#define GMEM_DDESHARE 0x2000u
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

TW_API HLOCAL WINAPI LocalAlloc(UINT uFlags, size_t uBytes) TW_SYSTEM_NAME(LocalAlloc);
TW_API HLOCAL WINAPI LocalFree(HLOCAL hMem) TW_SYSTEM_NAME(LocalFree);
TW_API HGLOBAL WINAPI GlobalAlloc(UINT uFlags, size_t dwBytes) TW_SYSTEM_NAME(GlobalAlloc);
TW_API HGLOBAL WINAPI GlobalReAlloc(HGLOBAL hMem, size_t dwBytes, UINT uFlags)
    TW_SYSTEM_NAME(GlobalReAlloc);
TW_API LPVOID WINAPI GlobalLock(HGLOBAL hMem) TW_SYSTEM_NAME(GlobalLock);
TW_API BOOL WINAPI GlobalUnlock(HGLOBAL hMem) TW_SYSTEM_NAME(GlobalUnlock);
TW_API size_t WINAPI GlobalSize(HGLOBAL hMem) TW_SYSTEM_NAME(GlobalSize);
TW_API HGLOBAL WINAPI GlobalFree(HGLOBAL hMem) TW_SYSTEM_NAME(GlobalFree);

#ifdef __cplusplus
}
#endif

#endif
