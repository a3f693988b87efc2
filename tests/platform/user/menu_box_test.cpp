/*
 * Checks a window's system menu and the answers of MessageBoxA, reading both back through the
 * twtest_ functions. The menu tests bind their window to number 7, because those functions find a
 * menu by window number, and unbind it at the end. The message box tests either set an answer
 * beforehand or rely on the default button.
 */
#include "window_fixture.h"

#include "tarnwick_test.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Item {
    unsigned flags, id;
    std::string text;
    bool operator==(const Item&) const = default;
};

// Reads the menu through the test functions, not the HMENU. A count of -1, for no menu, skips the
// loop and gives an empty list.
std::vector<Item> menu_of(int number) {
    std::vector<Item> items;
    int n = twtest_system_menu_count(number);
    for (int i = 0; i < n; ++i) {
        Item it{};
        char text[64];
        EXPECT_EQ(twtest_system_menu_item(number, i, &it.flags, &it.id, text, sizeof text), 1);
        it.text = text;
        items.push_back(it);
    }
    return items;
}

TEST(SystemMenu, PlatformItemsThenAppendedOnes) {
    twt::register_classes();
    HWND h = CreateWindowExA(0, "TwRecord", "menu", WS_CAPTION | WS_SYSMENU, 0, 0, 100, 100,
                             nullptr, nullptr, nullptr, nullptr);
    twt::set_window_number(7, h);
    HMENU m = GetSystemMenu(h, FALSE);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(AppendMenuA(m, MF_SEPARATOR, 0, nullptr));
    EXPECT_TRUE(AppendMenuA(m, MF_STRING, 1, "Save image as..."));
    EXPECT_TRUE(AppendMenuA(m, MF_STRING, 2, "Print 2\" wide..."));
    // Five platform entries come first, then the three appended above in their order, which makes
    // the 8 counted below. Positions start at 0, so position 6 is the item with id 1.
    const std::vector<Item> expected = {
        {MF_STRING, SC_RESTORE, "Restore"},   {MF_STRING, SC_MOVE, "Move"},
        {MF_STRING, SC_MINIMIZE, "Minimize"}, {MF_SEPARATOR, 0, ""},
        {MF_STRING, SC_CLOSE, "Close"},       {MF_SEPARATOR, 0, ""},
        {MF_STRING, 1, "Save image as..."},   {MF_STRING, 2, "Print 2\" wide..."},
    };
    EXPECT_EQ(menu_of(7), expected);
    EXPECT_EQ(GetMenuItemCount(m), 8);
    EXPECT_EQ(GetMenuItemID(m, 6), 1u);
    // Room for four characters and the closing zero: the text is cut to "Save", and the returned 4
    // leaves the zero out.
    char small[5];
    EXPECT_EQ(GetMenuStringA(m, 1, small, sizeof small, MF_BYCOMMAND), 4);
    EXPECT_STREQ(small, "Save");

    // Reverting drops the appended items.
    EXPECT_EQ(GetSystemMenu(h, TRUE), nullptr);
    EXPECT_EQ(twtest_system_menu_count(7), 5);
    // The window is destroyed while number 7 is still bound to it, so the -1 below comes from the
    // lost menu.
    DestroyWindow(h);
    EXPECT_EQ(twtest_system_menu_count(7), -1);
    EXPECT_FALSE(AppendMenuA(m, MF_STRING, 3, "gone")); // the menu went with its window
    twt::set_window_number(7, nullptr);
}

TEST(SystemMenu, NoneWithoutSysmenuStyle) {
    twt::register_classes();
    HWND h = CreateWindowExA(0, "TwRecord", "", WS_POPUP | WS_DLGFRAME, 0, 0, 100, 100, nullptr,
                             nullptr, nullptr, nullptr);
    twt::set_window_number(7, h);
    EXPECT_EQ(GetSystemMenu(h, FALSE), nullptr);
    EXPECT_EQ(twtest_system_menu_count(7), -1);
    DestroyWindow(h);
    twt::set_window_number(7, nullptr);
}

TEST(MessageBox, RecordedAnsweredByTheTestControlsOrOkHeadless) {
    twt::register_classes();
    const int before = twtest_message_box_count();
    // The answer serves one box only: the second falls back to OK. Its null caption is recorded as
    // "Error".
    twtest_answer_next_message_box(IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "first text", "First", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "second text", nullptr, MB_OK), IDOK);
    EXPECT_EQ(twtest_message_box_count(), before + 2);
    EXPECT_STREQ(twtest_message_box_last_caption(), "Error");
    EXPECT_STREQ(twtest_message_box_last_text(), "second text");
}

TEST(MessageBox, UnansweredGivesTheDefaultButtonOfItsType) {
    // The default button counts through the type's own buttons: MB_YESNOCANCEL has Yes, No and
    // Cancel, so MB_DEFBUTTON3 answers IDCANCEL. Icon and topmost flags must not change the
    // answer.
    const struct {
        UINT type;
        int answer;
    } cases[] = {
        {MB_OK | MB_ICONEXCLAMATION, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL | MB_ICONSTOP | MB_TOPMOST, IDRETRY},
        {MB_YESNO | MB_DEFBUTTON3, IDYES}, // no third button: the first
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageBoxA(nullptr, "text", "Box", c.type), c.answer) << std::hex << c.type;
}

} // namespace
