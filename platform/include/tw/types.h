/* Basic types, handles and records of the platform API.
 * Layouts follow what the library's code expects; sizes are fixed where the
 * library stores values (LONG and DWORD are 32 bits on every host). */
#ifndef TW_TYPES_H
#define TW_TYPES_H

#include "tw/base_types.h"

#ifdef __cplusplus
/* The platform's calls and records are C++ names of namespace tw (only the
 * calls of the installed headers, tw/bitmap.h and tw/global_memory.h, are C
 * functions), so a program may have its own Polyline or Sleep. The library
 * calls them by their plain names. */
namespace tw {}
using namespace tw;
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef HINSTANCE HMODULE;

/* All bits set rather than null: a failed CreateFileA has to be compared with this value, since a
   test for null would let it through. */
#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)-1)
#define INFINITE 0xFFFFFFFFu

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *LPPOINT;

typedef struct tagPOINTS {
    SHORT x;
    SHORT y;
} POINTS;

typedef struct tagSIZE {
    LONG cx;
    LONG cy;
} SIZE, *LPSIZE;

typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *LPRECT;
typedef const RECT* LPCRECT;

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *LPMSG;

typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *LPPAINTSTRUCT;

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef DWORD(WINAPI* LPTHREAD_START_ROUTINE)(LPVOID);

typedef struct tagWNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEXA;

typedef struct tagSECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

typedef struct tagLOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
} LOGBRUSH;

#ifdef BGI__RGB_MACRO /* graphics.h's, of the same value */
#undef RGB
#undef BGI__RGB_MACRO
#endif
/* Each channel is cut to a byte before shifting, so 256 becomes 0 and cannot spill into its
   neighbour. Red sits lowest: RGB(1, 2, 3) is 0x00030201. */
#define RGB(r, g, b)                                                                               \
    ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
/* The WORD cast drops blue before the shift: 0x00030201 becomes 0x0201, then 2. */
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((DWORD_PTR)(w)) & 0xff))
#define MAKELONG(a, b) ((LONG)(((WORD)(a)) | ((DWORD)((WORD)(b))) << 16))
/* The DWORD step keeps a high word with its top bit set from sign-extending into a wider LPARAM:
   MAKELPARAM(0, 0xFFFF) is 0xFFFF0000. */
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
/* Coordinates can be negative, to the left of or above the origin. The SHORT cast brings the sign
   back: a low word of 0xFFFF gives -1, where LOWORD alone gives 65535. */
#define GET_X_LPARAM(lp) ((int)(SHORT)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(SHORT)HIWORD(lp))

#ifdef __cplusplus
}
#endif

#endif
