// The Turbo C additions to stdlib.h, and gets.
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

#include "tarnwick_classic.h"

namespace {

// Starts at 1, so a program that never seeds gets the same sequence on each run.
std::atomic<uint32_t> rand_state{1};

// Digits of `magnitude` in `radix`, after a '-' when `negative`.
char* format_number(unsigned long magnitude, bool negative, char* str, int radix) {
    if (str == NULL) return NULL;
    if (radix < 2 || radix > 36) {
        str[0] = '\0';
        return str;
    }
    // Radix 2 needs the most room, one digit for each bit.
    char digits[sizeof(unsigned long) * 8 + 1];
    int n = 0;
    // Digits come out lowest first and are copied back reversed: 26 in radix 16 gives 'a', then
    // '1', so "1a". Testing after the division lets 0 still yield "0".
    do {
        digits[n++] = "0123456789abcdefghijklmnopqrstuvwxyz"[magnitude % radix];
        magnitude /= radix;
    } while (magnitude != 0);
    char* out = str;
    if (negative) *out++ = '-';
    while (n > 0)
        *out++ = digits[--n];
    *out = '\0';
    return str;
}

} // namespace

int random(int n) {
    return BGI__random(n);
}

extern "C" {

int BGI__rand(void) {
    // Turbo C's generator; one state for every thread, as there.
    uint32_t seed = rand_state.load(std::memory_order_relaxed), next;
    // A failed exchange reloads seed, so next is worked out again from the state another thread
    // left.
    do {
        next = seed * 22695477u + 1u;
    } while (!rand_state.compare_exchange_weak(seed, next, std::memory_order_relaxed));
    // Bits 16 to 30, so 0 to 32767; state 1 steps to 22695478 and gives 346.
    return static_cast<int>((next >> 16) & 0x7FFF);
}

void BGI__srand(unsigned seed) {
    rand_state.store(seed, std::memory_order_relaxed);
}

int BGI__random(int n) {
    if (n < 1) return 0;
    // Scales to 0 to n - 1: 346 with n = 100 is 34600 / 32768 = 1.
    return static_cast<int>(static_cast<long>(BGI__rand()) * n / 32768);
}

void randomize(void) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    BGI__srand(static_cast<unsigned>(now.tv_sec) ^ static_cast<unsigned>(now.tv_nsec) ^
               (static_cast<unsigned>(getpid()) << 16));
}

char* itoa(int value, char* str, int radix) {
    // Negating as unsigned long keeps INT_MIN from overflowing.
    if (radix == 10 && value < 0)
        return format_number(0ul - static_cast<unsigned long>(static_cast<long>(value)), true, str,
                             radix);
    // Going through unsigned keeps the width of int: -1 in radix 16 is "ffffffff".
    return format_number(static_cast<unsigned>(value), false, str, radix);
}

char* ltoa(long value, char* str, int radix) {
    if (radix == 10 && value < 0)
        return format_number(0ul - static_cast<unsigned long>(value), true, str, radix);
    return format_number(static_cast<unsigned long>(value), false, str, radix);
}

char* ultoa(unsigned long value, char* str, int radix) {
    return format_number(value, false, str, radix);
}

char* BGI__gets(char* str, size_t size) {
    if (str == NULL || size == 0) return NULL;
    fflush(stdout);
    size_t length = 0;
    int c;
    while ((c = getchar()) != EOF && c != '\n') {
        // What does not fit is read and dropped, so it cannot turn up in the next read; size 4
        // keeps "abc" of "abcdef".
        if (length + 1 < size) str[length++] = static_cast<char>(c);
    }
    // Input that ends without a newline still returns the characters stored.
    if (c == EOF && length == 0) return NULL;
    str[length] = '\0';
    return str;
}

} // extern "C"
