/* Tarnwick classic: the Turbo C additions to the standard library that old
 * programs call (random, randomize, itoa, ...) and gets for programs older
 * than its removal. conio.h and dos.h include it; the bgi command adds it
 * to every program. */
#ifndef TARNWICK_CLASSIC_H
#define TARNWICK_CLASSIC_H

#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#ifdef __cplusplus
/* Before the fopen macro below: <cstdio> undefines it when it comes first. */
#include <cstdio>
#endif

#include "tw/export.h"

/* Programs built by the bgi command see what the Turbo C and Windows
 * toolchains' headers made visible: string.h (without the Unix names
 * index, rindex and basename, which such programs take for their own), and
 * their rand, from 0 to RAND_MAX = 32767. */
#ifdef BGI__BUILT_BY_BGI
#define index BGI__unix_index
#define rindex BGI__unix_rindex
#define basename BGI__unix_basename
#include <string.h>
#undef index
#undef rindex
#undef basename
#undef RAND_MAX
#define RAND_MAX 32767
#endif

/* DOS's open flags for text and binary files: the same here. */
#ifndef O_BINARY
#define O_BINARY 0
#endif
#ifndef O_TEXT
#define O_TEXT 0
#endif

/* Turbo C's name for the clock() ticks in a second. */
#ifndef CLK_TCK
#define CLK_TCK CLOCKS_PER_SEC
#endif

/* The symbol a declaration links to, as asm labels spell it: a classic
 * name served by a function of another name, and still called by its own
 * in the compiler's messages. */
#define BGI__LINK_STRING(x) #x
#define BGI__LINK_PREFIXED(prefix, name) BGI__LINK_STRING(prefix) #name
#define BGI__LINK_NAME(name) BGI__LINK_PREFIXED(__USER_LABEL_PREFIX__, name)

#ifdef __cplusplus
extern "C" {
#endif

/* The toolchains' rand and srand: numbers from 0 to 32767. */
TW_API int BGI__rand(void);
TW_API void BGI__srand(unsigned seed);
#ifdef BGI__BUILT_BY_BGI
TW_API int rand(void) __asm__(BGI__LINK_NAME(BGI__rand));
TW_API void srand(unsigned seed) __asm__(BGI__LINK_NAME(BGI__srand));
#endif

/* A number from 0 to n - 1 (0 when n < 1), from BGI__rand. */
TW_API int BGI__random(int n);
#ifndef BGI__OWN_randomize
/* Seeds rand() from the time of day. */
TW_API void randomize(void);
#endif
/* Digits of value in radix 2..36 into str (negative values with a sign in
 * radix 10 only, as Turbo C writes them); str is returned. */
#ifndef BGI__OWN_itoa
TW_API char* itoa(int value, char* str, int radix);
#endif
#ifndef BGI__OWN_ltoa
TW_API char* ltoa(long value, char* str, int radix);
#endif
#ifndef BGI__OWN_ultoa
TW_API char* ultoa(unsigned long value, char* str, int radix);
#endif

/* Turbo C's string.h additions: case changes and reversal in place (the
 * string is returned), and comparisons that ignore case (ASCII letters). */
#ifndef BGI__OWN_strupr
TW_API char* strupr(char* s);
#endif
#ifndef BGI__OWN_strlwr
TW_API char* strlwr(char* s);
#endif
#ifndef BGI__OWN_strrev
TW_API char* strrev(char* s);
#endif
#ifndef BGI__OWN_stricmp
TW_API int stricmp(const char* a, const char* b);
#endif
#ifndef BGI__OWN_strcmpi
TW_API int strcmpi(const char* a, const char* b);
#endif
#ifndef BGI__OWN_strnicmp
TW_API int strnicmp(const char* a, const char* b, size_t n);
#endif
#ifndef BGI__OWN_strncmpi
TW_API int strncmpi(const char* a, const char* b, size_t n);
#endif
/* Every character of s, or its first n, becomes ch; s is returned. */
#ifndef BGI__OWN_strset
TW_API char* strset(char* s, int ch);
#endif
#ifndef BGI__OWN_strnset
TW_API char* strnset(char* s, int ch, size_t n);
#endif

/* fopen takes DOS names: "DATA\\SCORES.DAT" opens DATA/SCORES.DAT; drive
 * C:'s root is the current directory ("C:\\SCORES.DAT" is SCORES.DAT
 * there). Names without a drive or '\\' are the system's. */
TW_API FILE* BGI__fopen(const char* name, const char* mode);

/* system: cls, pause (and "pause>nul"), color and title act on this
 * program's console as DOS and Windows did; other commands go to the
 * shell. */
TW_API int BGI__system(const char* command);

/* Reads a line of standard input without its newline. When the compiler
 * knows the size of the buffer, the line is cut to fit it. */
TW_API char* BGI__gets(char* str, size_t size);

#ifdef TARNWICK_DOS_DISPLAY
/* The text screen over the graphics screen of the DOS display: standard
 * output and conio's text drawn in the window, its keys for a terminal's
 * standard input. */
TW_API void BGI__TextScreenOverGraphics(void);
/* String literals written to, as Turbo C let programs write them. */
TW_API void BGI__WritableLiterals(void);
static void __attribute__((constructor, used)) BGI__text_screen_over_graphics(void) {
    BGI__TextScreenOverGraphics();
    BGI__WritableLiterals();
}
#endif

#ifdef __cplusplus
}
#endif
#ifndef BGI__OWN_random
#ifdef __cplusplus
/* random(n) beside the C library's random(). */
TW_API int random(int n);
#else
#define random(n) BGI__random(n)
#endif
#endif

/* As calls with any arguments: an old program's own declaration, such as
 * FILE *fopen();, declares ours. */
#ifndef BGI__OWN_system
#define system(...) BGI__system(__VA_ARGS__)
#endif
#ifndef BGI__OWN_fopen
#define fopen(...) BGI__fopen(__VA_ARGS__)
#endif
#ifdef __cplusplus
/* std::system and std::fopen through the macros. */
namespace std {
using ::BGI__fopen;
using ::BGI__system;
} // namespace std
#endif

/* Two steps: other C libraries have no __GLIBC_USE to call. */
#if defined(__GLIBC__) && !defined(BGI__OWN_gets)
#if !__GLIBC_USE(DEPRECATED_GETS)
#define gets(str) BGI__gets((str), __builtin_object_size((str), 1))
#endif
#endif

#endif
