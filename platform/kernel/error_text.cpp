// FormatMessageA: texts of the error codes the platform sets.

#include "kernel/error_detail.h"
#include "tw/kernel.h"

#include <cstring>
#include <string>

namespace {

// Gives the fixed text of a code, or null for one it does not list, which FormatMessageA reports
// as ERROR_MR_MID_NOT_FOUND. The results are string literals, so nobody frees them, and they carry
// no line ending because the caller adds it.
const char* system_text(DWORD code) {
    switch (code) {
    case ERROR_SUCCESS:
        return "The operation completed successfully.";
    case ERROR_INVALID_FUNCTION:
        return "Incorrect function.";
    case ERROR_FILE_NOT_FOUND:
        return "The system cannot find the file specified.";
    case ERROR_PATH_NOT_FOUND:
        return "The system cannot find the path specified.";
    case ERROR_ACCESS_DENIED:
        return "Access is denied.";
    case ERROR_INVALID_HANDLE:
        return "The handle is invalid.";
    case ERROR_NOT_ENOUGH_MEMORY:
        return "Not enough memory resources are available to process this command.";
    case ERROR_OUTOFMEMORY:
        return "Not enough memory resources are available to complete this operation.";
    case ERROR_WRITE_FAULT:
        return "The system cannot write to the specified device.";
    case ERROR_READ_FAULT:
        return "The system cannot read from the specified device.";
    case ERROR_SHARING_VIOLATION:
        return "The process cannot access the file because it is being used by another process.";
    case ERROR_HANDLE_EOF:
        return "Reached the end of the file.";
    case ERROR_NOT_SUPPORTED:
        return "The request is not supported.";
    case ERROR_DISK_FULL:
        return "There is not enough space on the disk.";
    case ERROR_FILE_EXISTS:
        return "The file exists.";
    case ERROR_INVALID_PARAMETER:
        return "The parameter is incorrect.";
    case ERROR_INSUFFICIENT_BUFFER:
        return "The data area passed to a system call is too small.";
    case ERROR_NOT_LOCKED:
        return "The segment is already unlocked.";
    case ERROR_ALREADY_EXISTS:
        return "Cannot create a file when that file already exists.";
    case ERROR_NOT_OWNER:
        return "Attempt to release mutex not owned by caller.";
    // The %1 and %2 reach the caller as they stand, since FormatMessageA fills in no inserts.
    case ERROR_MR_MID_NOT_FOUND:
        return "The system cannot find message text for message number 0x%1 in the message file "
               "for %2.";
    case ERROR_INVALID_WINDOW_HANDLE:
        return "Invalid window handle.";
    case ERROR_INVALID_MENU_HANDLE:
        return "Invalid menu handle.";
    case ERROR_CANNOT_FIND_WND_CLASS:
        return "Cannot find window class.";
    case ERROR_WINDOW_OF_OTHER_THREAD:
        return "Invalid window; it belongs to other thread.";
    case ERROR_CLASS_ALREADY_EXISTS:
        return "Class already exists.";
    case ERROR_CLASS_DOES_NOT_EXIST:
        return "Class does not exist.";
    case ERROR_INVALID_INDEX:
        return "Invalid index.";
    case ERROR_TIMEOUT:
        return "This operation returned because the timeout period expired.";
    default:
        return nullptr;
    }
}

} // namespace

// Builds the whole message in a string, then hands it over in a newly allocated block or in the
// caller's buffer. Returns the length without the terminator; 0 from a failure comes with the last
// error set. The unnamed arguments are ignored, and FORMAT_MESSAGE_FROM_STRING wins when both
// source flags are given.
DWORD WINAPI tw::FormatMessageA(DWORD flags, LPCVOID source, DWORD id, DWORD, LPSTR buffer,
                                DWORD size, void*) {
    std::string text;
    if (flags & FORMAT_MESSAGE_FROM_STRING) {
        if (!source) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        text = static_cast<const char*>(source);
    } else if (flags & FORMAT_MESSAGE_FROM_SYSTEM) {
        // kErrorWithText has no entry in system_text, so its text comes from last_error_text; it
        // is copied into `text` before a later call could replace it.
        const char* t = id == tw::kernel::kErrorWithText ? tw::kernel::last_error_text().c_str()
                                                         : system_text(id);
        if (!t) {
            SetLastError(ERROR_MR_MID_NOT_FOUND);
            return 0;
        }
        text = t;
        // Only system messages get the line ending; a caller's own string is passed on unchanged.
        text += "\r\n";
    } else {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!buffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const DWORD length = static_cast<DWORD>(text.size());
    // With this flag `buffer` is really the address of a char pointer, and `size` is not looked
    // at. The block comes from LocalAlloc, so LocalFree releases it; a failed allocation has
    // already set the last error.
    if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
        auto* block = static_cast<char*>(LocalAlloc(LMEM_FIXED, text.size() + 1));
        if (!block) return 0;
        std::memcpy(block, text.c_str(), text.size() + 1);
        *reinterpret_cast<char**>(buffer) = block;
        return length;
    }
    // The terminator must fit too, and nothing is written when it does not: "Invalid index." is 14
    // characters, 16 with the line ending, so a size of 16 fails and 17 is enough.
    if (size <= length) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return length;
}
