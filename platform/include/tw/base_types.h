/* The platform's integer types and handles: the part of tw/types.h that
 * headers installed for programs (dibutil.h) build on. It defines no record
 * or macro that other Windows-style headers define differently (POINT, RGB,
 * HMODULE stay in tw/types.h), so those may be included beside it. */
#ifndef TW_BASE_TYPES_H
#define TW_BASE_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define WINAPI
#define CALLBACK
#define APIENTRY

typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef unsigned int UINT;
typedef int INT;
typedef char CHAR;
typedef float FLOAT;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef ULONG_PTR DWORD_PTR;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef DWORD COLORREF;
typedef WORD ATOM;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef DWORD* LPDWORD;
typedef BYTE* LPBYTE;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

/* Handles. Each kind is its own pointer type so that mixing them up is a
 * compile error; HGDIOBJ and HANDLE accept any of their family. */
typedef void* HANDLE;
typedef void* HGDIOBJ;
#define TW_DECLARE_HANDLE(name)                                                                    \
    struct name##__ {                                                                              \
        int unused;                                                                                \
    };                                                                                             \
    typedef struct name##__* name
TW_DECLARE_HANDLE(HWND);
TW_DECLARE_HANDLE(HDC);
TW_DECLARE_HANDLE(HPEN);
TW_DECLARE_HANDLE(HBRUSH);
TW_DECLARE_HANDLE(HFONT);
TW_DECLARE_HANDLE(HBITMAP);
TW_DECLARE_HANDLE(HRGN);
TW_DECLARE_HANDLE(HPALETTE);
TW_DECLARE_HANDLE(HMENU);
TW_DECLARE_HANDLE(HICON);
TW_DECLARE_HANDLE(HINSTANCE);
#undef TW_DECLARE_HANDLE
typedef HICON HCURSOR;
typedef HANDLE HLOCAL;
typedef HANDLE HGLOBAL;

#ifdef __cplusplus
}
#endif

#endif
