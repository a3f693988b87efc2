// conio's text memory: what cprintf, scrolling and clearing leave in the
// cells, gettext/puttext/movetext over them, and cgets/cscanf input.
#include <gtest/gtest.h>

#include <string>

#include "conio.h"
#include "console_input.h"

namespace {

// The characters of a row of the screen, from column `left` to `right`.
std::string row(int y, int left = 1, int right = 10) {
    // 80 columns of two bytes, character then attribute; a wider range would not fit.
    unsigned char cells[160];
    // A refused rectangle gives a text no expectation uses, instead of a comparison with unset
    // cells.
    if (!gettext(left, y, right, y, cells)) return "<refused>";
    std::string s;
    for (int i = 0; i <= right - left; ++i)
        s += static_cast<char>(cells[i * 2]);
    return s;
}

// The second byte of a cell is its attribute. The zeroed cell makes a refused position read as 0.
int attribute_at(int x, int y) {
    unsigned char cell[2] = {};
    gettext(x, y, x, y, cell);
    return cell[1];
}

// Queues the keys ahead of real input, so getch, cgets and cscanf read them without a terminal.
// The string's length is used, so zero bytes get through.
void feed(const std::string& keys) {
    std::vector<int> bytes(keys.begin(), keys.end());
    tw::classic::unread(bytes.data(), static_cast<int>(bytes.size()));
}

// Code page 437's lines keep their bytes, also two that read as UTF-8
// (the corner of a double line, CD BB); UTF-8 characters the screen has
// take their bytes.
TEST(TextCells, BoxLinesAndUtf8TakeTheirCodePageBytes) {
    textmode(C80);
    gotoxy(1, 3);
    cprintf("\xC9\xCD\xCD\xBB\xDA\xC4\xBF\xDB\xB2");
    EXPECT_EQ(row(3, 1, 9), "\xC9\xCD\xCD\xBB\xDA\xC4\xBF\xDB\xB2");
    gotoxy(1, 4);
    cprintf("25\xC2\xB0 caf\xC3\xA9 \xE2\x95\x94");
    EXPECT_EQ(row(4, 1, 10), "25\xF8 caf\x82 \xC9");
    textmode(C80);
}

TEST(TextCells, ConioOutputFillsTheCellsWithItsAttribute) {
    textmode(C80);
    gotoxy(3, 2);
    // 14 + (1 << 4) + 128 = 0x9E.
    textattr(YELLOW + (BLUE << 4) + BLINK);
    cprintf("Hi\x01");
    EXPECT_EQ(row(2, 1, 6), "  Hi\x01 ");
    EXPECT_EQ(attribute_at(3, 2), 0x9E);
    EXPECT_EQ(attribute_at(6, 2), 0x07);
    // A narrow window wraps and scrolls its own columns only.
    normvideo();
    gotoxy(1, 1);
    cprintf("abcdefghij");
    // Three columns by two rows hold six characters. "123" and "456" fill them, then the 7 scrolls
    // "456" up to row 1 and lands alone on row 2. The cells blanked by the scroll take the current
    // attribute, red behind light grey, 0x47.
    window(3, 1, 5, 2);
    textbackground(RED);
    cprintf("1234567");
    EXPECT_EQ(row(1), "ab456fghij");
    EXPECT_EQ(row(2), "  7       ");
    EXPECT_EQ(attribute_at(4, 2), 0x47);
    clrscr();
    EXPECT_EQ(row(1), "ab   fghij");
    EXPECT_EQ(attribute_at(5, 1), 0x47);
    EXPECT_EQ(attribute_at(6, 1), 0x07);
    window(1, 1, 80, 25);
    normvideo();
    gotoxy(2, 1);
    clreol();
    EXPECT_EQ(row(1), "a         ");
    textmode(C80);
    EXPECT_EQ(row(1), "          ");
}

TEST(TextCells, GettextPuttextAndMovetextCopyRectangles) {
    textmode(C80);
    for (int y = 1; y <= 3; ++y) {
        gotoxy(1, y);
        cprintf("%c%c%c%c", 'a' + y, 'b' + y, 'c' + y, 'd' + y);
    }
    // Two columns, two rows, two bytes a cell.
    unsigned char saved[2 * 2 * 2];
    ASSERT_TRUE(gettext(2, 1, 3, 2, saved));
    // Rows 1 and 2 are "bcde" and "cdef", so columns 2 and 3 give c, d, d, e. Each is followed by
    // attribute 7, written as \a.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(saved), 8), "c\ad\ad\ae\a");
    ASSERT_TRUE(puttext(5, 3, 6, 4, saved));
    EXPECT_EQ(row(3, 1, 6), "defgcd");
    EXPECT_EQ(row(4, 1, 6), "    de");
    // Overlapping: the source as it was before the move.
    ASSERT_TRUE(movetext(1, 1, 3, 1, 2, 1));
    // Copying cell by cell from the left would read cells already overwritten and give "bbbb ".
    EXPECT_EQ(row(1, 1, 5), "bbcd ");
    // Rectangles outside the screen change nothing.
    unsigned char untouched[4] = {9, 9, 9, 9};
    EXPECT_FALSE(gettext(80, 1, 81, 1, untouched));
    EXPECT_FALSE(gettext(3, 2, 2, 2, untouched));
    EXPECT_FALSE(puttext(0, 1, 1, 1, saved));
    EXPECT_FALSE(movetext(1, 1, 2, 1, 80, 1));
    // Adding the width to this column would overflow an int.
    EXPECT_FALSE(movetext(1, 1, 2, 1, 2147483647, 1));
    EXPECT_EQ(untouched[0], 9);
    EXPECT_EQ(row(1, 1, 5), "bbcd ");
    textmode(C4350);
    // Row 50 exists in this mode, so only the null buffer can be the reason for refusal.
    EXPECT_TRUE(gettext(1, 50, 80, 50, nullptr) == 0);
    unsigned char line[160];
    EXPECT_TRUE(gettext(1, 50, 80, 50, line));
    textmode(C80);
    EXPECT_FALSE(gettext(1, 50, 80, 50, line));
}

TEST(TextCells, CgetsAndCscanfReadLinesWithEcho) {
    textmode(C80);
    // Byte 0 is the capacity, byte 1 receives the length, and the text with its closing zero
    // starts at byte 2.
    char buf[2 + 5 + 1];
    buf[0] = 5;
    // The backspace removes b, then c, d, e and f fill the five places, so reading stops before g.
    feed("ab\bcdefgh\n");
    EXPECT_STREQ(cgets(buf), "acdef");
    EXPECT_EQ(buf[1], 5);
    EXPECT_EQ(row(1, 1, 6), "acdef ");
    EXPECT_EQ(getch(), 'g'); // the rest stays for later reads
    buf[0] = 5;
    EXPECT_STREQ(cgets(buf), "h");

    int a = 0, b = 0;
    feed("12\n  34\n");
    EXPECT_EQ(cscanf("%d %d", &a, &b), 2);
    EXPECT_EQ(a + b, 46);
    feed("x\n");
    EXPECT_EQ(cscanf("%d", &a), 0);
    feed("\n7 y\nz\n");
    EXPECT_EQ(cscanf("%d %d", &a, &b), 1);
    EXPECT_EQ(a, 7);
    // Fails only when a real key is left over; input that counts as waiting but yields EOF is
    // accepted.
    EXPECT_FALSE(tw::classic::key_waiting() && getch() != EOF);
}

} // namespace

namespace {

TEST(DosCommands, ClsPauseAndColorActOnTheConsoleOthersGoToTheShell) {
    textmode(C80);
    window(10, 10, 20, 12);
    cprintf("x");
    EXPECT_EQ(system("  CLS "), 0);
    EXPECT_EQ(row(10, 10, 12), "   ");
    // Both coordinates start at 1, so a sum of 2 means the window's top left corner.
    EXPECT_EQ(wherex() + wherey(), 2);
    window(1, 1, 80, 25);

    // The explicit length keeps the leading zero byte. The first pause must take both bytes of the
    // arrow and the second the k, or the check below finds a key left.
    feed(std::string("\0Hk", 3)); // an arrow key, then k
    EXPECT_EQ(system("pause"), 0);
    EXPECT_EQ(system("pause>nul"), 0);
    EXPECT_FALSE(tw::classic::key_waiting() && getch() != EOF);

    EXPECT_EQ(system("color 1e"), 0);
    gettextinfo(nullptr);
    struct text_info info;
    gettextinfo(&info);
    EXPECT_EQ(info.attribute, 0x1E);
    EXPECT_NE(system("color 77"), 0); // the same colours twice
    EXPECT_NE(system("color xy"), 0);
    normvideo();

    // The result is a wait status, with the exit code in its second byte.
    EXPECT_EQ(system("exit 3"), 3 << 8);
    // Starting with cls is not enough to be handled here: the exit code 4 shows that the whole
    // line reached the shell.
    EXPECT_EQ(system("cls >/dev/null 2>&1; exit 4"), 4 << 8);
    EXPECT_NE(system(NULL), 0);
}

} // namespace
