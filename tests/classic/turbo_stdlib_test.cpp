// The Turbo C library additions: random, randomize, itoa and friends, gets,
// and clock() counting wall time; rand as programs built by bgi see it.
#define BGI__BUILT_BY_BGI
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>

#include "conio.h"
#include "dos.h"

namespace {

TEST(TurboStdlib, RandomStaysInRangeAndReachesEveryValue) {
    // A fixed seed makes the draws the same on each run, so the count of distinct values below
    // cannot fail now and then.
    srand(7);
    for (int n : {1, 2, 6, 100}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int r = random(n);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
            seen.insert(r);
        }
        // Values lie in 0 to n - 1, so n distinct ones mean that each came up; for n = 1 that is
        // just 0.
        EXPECT_EQ(static_cast<int>(seen.size()), n) << n;
    }
    // An empty or negative range gives 0 rather than dividing by it.
    EXPECT_EQ(random(0), 0);
    EXPECT_EQ(random(-5), 0);
}

TEST(TurboStdlib, RandIsTheToolchainsFifteenBits) {
    static_assert(RAND_MAX == 32767, "RAND_MAX");
    // Braced initialisers run from left to right, so first[0] is the first number drawn after the
    // seed.
    srand(1);
    // Turbo C's first numbers after srand(1).
    const int first[] = {rand(), rand(), rand()};
    EXPECT_EQ(first[0], 346);
    EXPECT_EQ(first[1], 130);
    EXPECT_EQ(first[2], 10982);
    // The std:: names must reach the same generator as the plain ones.
    std::srand(1);
    EXPECT_EQ(std::rand(), 346);
    int top = 0;
    for (int i = 0; i < 100000; ++i) {
        const int r = std::rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, RAND_MAX);
        top = std::max(top, r);
    }
    // Fifteen bits reach 32767; a narrower generator would stay below this.
    EXPECT_GT(top, 32000);
}

TEST(TurboStdlib, RandomizeReseeds) {
    srand(1);
    const int first = rand();
    randomize();
    int same = 0;
    // srand must fully override the randomize() before it, so this draw equals the first.
    srand(1);
    const int again = rand();
    randomize();
    for (int i = 0; i < 8; ++i)
        same += rand() == first;
    EXPECT_EQ(again, first);
    EXPECT_LT(same, 8);
}

TEST(TurboStdlib, NumbersToText) {
    char buf[80];
    // `got` is a std::string because the calls share `buf`: each result is copied before the next
    // call overwrites it. Bases outside 2 to 36 give an empty text, and -1 in base 16 shows its
    // 32-bit pattern.
    const struct {
        std::string got, want;
    } cases[] = {
        {itoa(0, buf, 10), "0"},
        {itoa(-42, buf, 10), "-42"},
        {itoa(255, buf, 16), "ff"},
        {itoa(5, buf, 2), "101"},
        {itoa(-1, buf, 16), "ffffffff"},
        {itoa(-2147483647 - 1, buf, 10), "-2147483648"},
        {itoa(35, buf, 36), "z"},
        {itoa(12, buf, 1), ""},
        {itoa(12, buf, 37), ""},
        {ltoa(-1234567890123L, buf, 10), "-1234567890123"},
        {ultoa(4294967295UL, buf, 8), "37777777777"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(itoa(1, nullptr, 10), nullptr);
}

// gets reads a line without its newline, cut to the buffer when its size
// is known.
TEST(TurboStdlib, GetsReadsLinesWithinTheBuffer) {
    char text[] = "first line\na much longer second line\n\nlast";
    FILE* saved = stdin;
    // strlen leaves out the closing zero, so the input ends right after "last".
    stdin = fmemopen(text, strlen(text), "r");
    char small[8];
    char big[64];
    EXPECT_STREQ(BGI__gets(big, sizeof big), "first line");
    // Seven characters and the terminator fill the buffer. The rest of the line is discarded, so
    // the next call reads the empty third line.
    EXPECT_STREQ(BGI__gets(small, sizeof small), "a much ");
    EXPECT_STREQ(BGI__gets(big, sizeof big), "");
    // The largest size_t stands for a buffer of unknown size. The last line ends at the end of
    // input, without a newline.
    EXPECT_STREQ(BGI__gets(big, static_cast<size_t>(-1)), "last");
    EXPECT_EQ(BGI__gets(big, sizeof big), nullptr);
    fclose(stdin);
    // Later tests need the real stdin back.
    stdin = saved;
}

// The standard clock() counts processor time, which hardly moves during a sleep; this one must
// advance by the 0.2 s slept, less a little for rounding.
TEST(TurboStdlib, ClockCountsTimeAsleep) {
    const clock_t before = clock();
    usleep(200 * 1000);
    const double seconds = static_cast<double>(clock() - before) / CLOCKS_PER_SEC;
    EXPECT_GE(seconds, 0.19);
}

} // namespace
