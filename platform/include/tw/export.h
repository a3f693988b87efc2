/* TW_API marks the calls and data of the library's interface (graphics.h,
 * dibutil.h, the headers they build on, the classic headers and
 * tarnwick_test.h): the libraries export these and keep every other name
 * to themselves. Installed with the library. */
#ifndef TW_EXPORT_H
#define TW_EXPORT_H

#ifdef _WIN32
/* The library's own objects (TW_BUILD_LIBRARY) mark their interface for the
 * DLL's export table; programs see nothing, and reach the DLL's data
 * through the linker's auto-import, so the one header serves the DLL and
 * the static library alike. */
#ifdef TW_BUILD_LIBRARY
#define TW_API __declspec(dllexport)
#else
#define TW_API
#endif
/* The calls that share a name with one of the system's (GlobalAlloc,
 * DeleteObject, ...) link under a name of their own there, so they never
 * meet the import stubs of kernel32 and gdi32; programs call them by the
 * same spelling. */
#define TW_STRING_(x) #x
#define TW_STRING(x) TW_STRING_(x)
#define TW_SYSTEM_NAME(name) __asm__(TW_STRING(__USER_LABEL_PREFIX__) "tw_" #name)
#else
#define TW_API __attribute__((visibility("default")))
#define TW_SYSTEM_NAME(name)
#endif

#endif
