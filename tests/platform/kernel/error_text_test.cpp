/*
 * Checks that the last error belongs to one thread and that FormatMessageA turns system codes into
 * fixed English texts. The text tests go through system_text, which lets the call allocate its
 * buffer, copies the text out and frees the buffer. Failure is covered both for an unknown code
 * and for a caller's buffer that is too small.
 */
#include "twplatform.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

// The text FormatMessageA gives for `code`, as the library asks for it.
std::string system_text(DWORD code) {
    char* buffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument receives a pointer, so the address
    // of buffer is passed under a cast.
    DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                             reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
    if (n == 0) return "<none>";
    std::string text(buffer, n);
    // The text has already been copied, so the block can go; LocalFree returns null on success.
    EXPECT_EQ(LocalFree(buffer), nullptr);
    return text;
}

TEST(LastError, IsPerThread) {
    SetLastError(ERROR_NOT_OWNER);
    // Starts at a value that is neither zero nor an error used here, so the zero below must come
    // from the new thread.
    DWORD seen_there = 1234;
    std::thread([&] {
        seen_there = GetLastError();
        SetLastError(ERROR_INVALID_HANDLE);
    }).join();
    EXPECT_EQ(seen_there, 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
}

TEST(FormatMessage, ReadableTextsForThePlatformsCodes) {
    const struct {
        DWORD code;
        const char* text;
    } cases[] = {
        {ERROR_SUCCESS, "The operation completed successfully.\r\n"},
        {ERROR_INVALID_FUNCTION, "Incorrect function.\r\n"},
        {ERROR_INVALID_HANDLE, "The handle is invalid.\r\n"},
        {ERROR_NOT_ENOUGH_MEMORY,
         "Not enough memory resources are available to process this command.\r\n"},
        {ERROR_OUTOFMEMORY,
         "Not enough memory resources are available to complete this operation.\r\n"},
        {ERROR_INVALID_PARAMETER, "The parameter is incorrect.\r\n"},
        {ERROR_NOT_OWNER, "Attempt to release mutex not owned by caller.\r\n"},
        {ERROR_INVALID_WINDOW_HANDLE, "Invalid window handle.\r\n"},
        {ERROR_CANNOT_FIND_WND_CLASS, "Cannot find window class.\r\n"},
        {ERROR_CLASS_ALREADY_EXISTS, "Class already exists.\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(system_text(c.code), c.text) << c.code;
}

TEST(FormatMessage, UnknownCodeAndSmallBufferFail) {
    EXPECT_EQ(system_text(999999), "<none>");
    // Still readable here because system_text returns on a zero length before making another call.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));

    // The message is 24 characters long, so 8 bytes cannot hold it and 128 can.
    char small[8];
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             ERROR_INVALID_HANDLE, 0, small, sizeof small, nullptr),
              0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    char big[128];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             ERROR_INVALID_HANDLE, 0, big, sizeof big, nullptr);
    EXPECT_EQ(std::string(big, n), "The handle is invalid.\r\n");
}

} // namespace
