/*
 * Exercises the Win32-style file calls on real files in the test's temporary folder: reading and
 * writing, refusals, named pipes, and renaming and deleting. Error codes are read straight after
 * the call that failed, before another call can replace them. The tests that create files clear
 * them away at the end, because CREATE_NEW refuses a name that already exists. The FIFO test is
 * built only outside Windows and Emscripten.
 */
#include "twplatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The process id keeps test programs running side by side apart. Within one process the same name
// gives the same path: two tests use "from", so each must move or remove it before the other
// creates it.
std::string temp_path(const char* name) {
    return std::string(::testing::TempDir()) + "tw_file_" + std::to_string(::getpid()) + name;
}

TEST(Files, WriteThenReadBack) {
    const std::string path = temp_path("rw.bin");
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(f, "BMhello", 7, &written, nullptr));
    EXPECT_EQ(written, 7u);
    EXPECT_TRUE(CloseHandle(f));

    f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                    nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetFileSize(f, nullptr), 7u);
    char buf[16] = {};
    DWORD got = 0;
    EXPECT_TRUE(ReadFile(f, buf, sizeof buf, &got, nullptr));
    EXPECT_EQ(std::string(buf, got), "BMhello");
    EXPECT_TRUE(ReadFile(f, buf, sizeof buf, &got, nullptr)); // end of file: success, 0 bytes
    EXPECT_EQ(got, 0u);
    // Moves back from the end of the file to offset 2, past "BM", so the next three bytes are
    // "hel".
    EXPECT_EQ(SetFilePointer(f, 2, nullptr, FILE_BEGIN), 2u);
    EXPECT_TRUE(ReadFile(f, buf, 3, &got, nullptr));
    EXPECT_EQ(std::string(buf, got), "hel");
    EXPECT_TRUE(CloseHandle(f));
    std::remove(path.c_str());
}

TEST(Files, MissingFileAndBadHandles) {
    // Cleared first, so the code checked below must come from this open.
    SetLastError(0);
    EXPECT_EQ(CreateFileA(temp_path("missing").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                          OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetFileSize(INVALID_HANDLE_VALUE, nullptr), INVALID_FILE_SIZE);
    // Starts at 5 so that the zero below shows the failed read reset the count.
    DWORD n = 5;
    EXPECT_FALSE(ReadFile(nullptr, &n, 4, &n, nullptr));
    EXPECT_EQ(n, 0u);
    HANDLE e = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    EXPECT_FALSE(WriteFile(e, "x", 1, nullptr, nullptr)); // an event is not a file
    CloseHandle(e);
}

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
// A FIFO opens at once whatever its partner does, shows as a pipe and is
// not replaced by name. (The browser's file systems have no FIFOs.)
TEST(Files, FifoOpensAtOnceAsAPipe) {
    const std::string fifo = temp_path("fifo"), from = temp_path("from");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (DWORD access : {GENERIC_READ, GENERIC_WRITE}) {
        HANDLE f = CreateFileA(fifo.c_str(), access, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (access == GENERIC_READ) {
            ASSERT_NE(f, INVALID_HANDLE_VALUE);
            EXPECT_EQ(GetFileType(f), FILE_TYPE_PIPE);
            // Closed before the next round, or the open for writing would find this reader as its
            // partner.
            CloseHandle(f);
        } else {
            EXPECT_EQ(f, INVALID_HANDLE_VALUE); // no reader: refused, not blocked
        }
    }
    HANDLE f = CreateFileA(from.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    CloseHandle(f);
    EXPECT_FALSE(MoveFileExA(from.c_str(), fifo.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    std::remove(from.c_str());
    std::remove(fifo.c_str());
}
#endif

// Only regular files are replaced by name: a folder stays.
TEST(Files, ReplacingByName) {
    const std::string folder = temp_path("folder"), from = temp_path("from"), to = temp_path("to");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    HANDLE f = CreateFileA(from.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetFileType(f), FILE_TYPE_DISK);
    EXPECT_TRUE(FlushFileBuffers(f));
    CloseHandle(f);
    EXPECT_FALSE(MoveFileExA(from.c_str(), folder.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    // The target does not exist yet, so no replace flag is needed. The move also frees the name
    // "from" for the CREATE_NEW below.
    EXPECT_TRUE(MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH));
    f = CreateFileA(from.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    CloseHandle(f);
    // Without the replace flag an existing target is refused, and the source stays for the next
    // move.
    EXPECT_FALSE(MoveFileExA(from.c_str(), to.c_str(), 0));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    EXPECT_TRUE(MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_TRUE(DeleteFileA(to.c_str()));
    EXPECT_FALSE(DeleteFileA(to.c_str()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    std::filesystem::remove(folder);
}

} // namespace
