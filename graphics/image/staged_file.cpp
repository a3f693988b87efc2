/*
 * Writes a new file under a name of its own and swaps it for the target on Commit. The handle
 * carries the state: the constructor opens it, and once Discard or Commit has closed it, Write and
 * Commit return false and the destructor does nothing. A failed write therefore ends the whole
 * save.
 */
#include "image/staged_file.h"

#include <atomic>

namespace {

// Refuses a target that is a FIFO, a device or a folder: opening it to look
// never blocks, and a folder does not open at all.
bool TargetIsReplaceable(const std::string& target) {
    HANDLE old =
        CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (old == INVALID_HANDLE_VALUE) {
        if (GetLastError() == ERROR_FILE_NOT_FOUND) return true;
        // Unreadable old files may still be replaced; folders fail the rename.
        return GetLastError() != ERROR_PATH_NOT_FOUND;
    }
    const bool regular = GetFileType(old) == FILE_TYPE_DISK;
    CloseHandle(old);
    if (!regular) SetLastError(ERROR_ACCESS_DENIED);
    return regular;
}

} // namespace

StagedFile::StagedFile(const std::string& target) : target_(target) {
    if (target.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return;
    }
    if (!TargetIsReplaceable(target)) return;
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The thread id and the process-wide counter keep names apart between threads; a name
        // already on the disk fails CREATE_NEW with ERROR_FILE_EXISTS, and the next number is
        // tried.
        staged_ = target + ".tw" + std::to_string(GetCurrentThreadId()) + "-" +
                  std::to_string(counter++) + ".tmp";
        file_ = CreateFileA(staged_.c_str(), GENERIC_WRITE, 0, NULL, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, NULL);
        if (file_ != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return;
    }
}

StagedFile::~StagedFile() {
    Discard();
}

void StagedFile::Discard() {
    if (file_ == INVALID_HANDLE_VALUE) return;
    // Closing and deleting may change the last error, so the caller's is kept.
    const DWORD error = GetLastError();
    CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
    DeleteFileA(staged_.c_str());
    SetLastError(error);
}

bool StagedFile::Write(const void* bytes, DWORD count) {
    if (!opened()) return false;
    DWORD written = 0;
    if (WriteFile(file_, bytes, count, &written, NULL) && written == count) return true;
    if (GetLastError() == NO_ERROR) SetLastError(ERROR_WRITE_FAULT);
    Discard();
    return false;
}

bool StagedFile::Commit() {
    if (!opened()) return false;
    if (!FlushFileBuffers(file_)) {
        Discard();
        return false;
    }
    // The handle was opened without sharing, so it must be closed before the rename.
    CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
    if (MoveFileExA(staged_.c_str(), target_.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    // Discard would return at once with the handle already invalid, so the staged file is deleted
    // here.
    const DWORD error = GetLastError();
    DeleteFileA(staged_.c_str());
    SetLastError(error);
    return false;
}
