// The browser's file picker types from a dialog's filter list.
#include "dialogs/filter_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tw::dialogs::accept_list;
using tw::dialogs::parse_filters;

// A filter list with its zeros, the literal's own ending the list.
template <size_t N> std::string zeros(const char (&list)[N]) {
    return std::string(list, N);
}

TEST(AcceptList, ExtensionsOfEveryFilterElseAnyFile) {
    struct Case {
        std::string list;
        std::string accept;
    } cases[] = {
        {zeros("Pictures\0*.BMP;*.png\0"), ".BMP,.png"},
        {zeros("Text\0*.txt\0Data\0*.dat\0"), ".txt,.dat"},
        // Any name, or a pattern the picker cannot say: every file is offered.
        {zeros("Text\0*.txt\0All\0*.*\0"), ""},
        {zeros("Logs\0log??.txt\0"), ""},
        {zeros("Any\0*\0"), ""},
        {zeros("Tar\0*.tar.*\0"), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(accept_list(parse_filters(c.list.c_str())), c.accept) << c.accept;
    }
    EXPECT_EQ(accept_list(parse_filters(nullptr)), "");
}

} // namespace
