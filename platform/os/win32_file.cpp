// Files over Win32 handles. Names are in the system's ANSI code page.
#include "os/file.h"

#include <windows.h>

namespace tw::os {

namespace {

// Codes not listed end as Denied, among them ERROR_ACCESS_DENIED and ERROR_SHARING_VIOLATION. Pass
// the code before another call can replace it.
FileError error_from_last(DWORD e) {
    switch (e) {
    case ERROR_FILE_NOT_FOUND:
        return FileError::NotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
        return FileError::PathNotFound;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileError::DiskFull;
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
        return FileError::Fault;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return FileError::Exists;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return FileError::NoMemory;
    case ERROR_INVALID_PARAMETER:
    case ERROR_INVALID_NAME:
        return FileError::Invalid;
    default:
        return FileError::Denied;
    }
}

HANDLE handle_of(FileId f) {
    // A FileId is the handle's own value, so nothing is looked up and each open file needs exactly
    // one file_close().
    return reinterpret_cast<HANDLE>(f);
}

DWORD creation_of(Disposition how) {
    switch (how) {
    case Disposition::CreateNew:
        return CREATE_NEW;
    case Disposition::CreateAlways:
        return CREATE_ALWAYS;
    case Disposition::OpenExisting:
        return OPEN_EXISTING;
    case Disposition::OpenAlways:
        return OPEN_ALWAYS;
    case Disposition::TruncateExisting:
        return TRUNCATE_EXISTING;
    }
    // Reached just for a value outside the enumeration; opening an existing file neither creates
    // nor empties anything.
    return OPEN_EXISTING;
}

} // namespace

FileId file_open(const char* name, bool read, bool write, Disposition how, FileError& error) {
    const DWORD access = (read ? GENERIC_READ : 0) | (write ? GENERIC_WRITE : 0);
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open. The handle
    // is not inherited by child processes.
    HANDLE h = CreateFileA(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, creation_of(how), FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileA reports failure with INVALID_HANDLE_VALUE, not with null.
    if (h == INVALID_HANDLE_VALUE) {
        error = error_from_last(GetLastError());
        return no_file;
    }
    // Set outright instead of from GetLastError(), which holds ERROR_ALREADY_EXISTS after
    // CREATE_ALWAYS or OPEN_ALWAYS succeeds on an existing file.
    error = FileError::None;
    return reinterpret_cast<FileId>(h);
}

void file_close(FileId f) {
    CloseHandle(handle_of(f));
}

// Gathers short reads until `count` bytes are in or the input ends. The end returns true with
// `done` below `count`: with 30 bytes left, asking for 100 gives 30.
bool file_read(FileId f, void* buffer, uint32_t count, uint32_t& done) {
    done = 0;
    while (done < count) {
        DWORD n = 0;
        if (!ReadFile(handle_of(f), static_cast<char*>(buffer) + done, count - done, &n, nullptr))
            // A pipe whose writer is gone ends as a file does.
            return GetLastError() == ERROR_BROKEN_PIPE;
        if (n == 0) break;
        done += n;
    }
    return true;
}

// Success means that all `count` bytes were taken. After a failure `done` holds what earlier
// rounds of the loop wrote, so the caller can tell a partial write from none.
bool file_write(FileId f, const void* buffer, uint32_t count, uint32_t& done, FileError& error) {
    done = 0;
    error = FileError::None;
    while (done < count) {
        DWORD n = 0;
        if (!WriteFile(handle_of(f), static_cast<const char*>(buffer) + done, count - done, &n,
                       nullptr)) {
            error = error_from_last(GetLastError());
            return false;
        }
        done += n;
    }
    return true;
}

bool file_size(FileId f, uint64_t& size) {
    LARGE_INTEGER s;
    if (!GetFileSizeEx(handle_of(f), &s)) return false;
    size = static_cast<uint64_t>(s.QuadPart);
    return true;
}

bool file_seek(FileId f, int64_t offset, Seek from, int64_t& pos) {
    const DWORD method = from == Seek::Begin     ? FILE_BEGIN
                         : from == Seek::Current ? FILE_CURRENT
                                                 : FILE_END;
    LARGE_INTEGER by, at;
    by.QuadPart = offset;
    // A position before the start fails (ERROR_NEGATIVE_SEEK) and moves nothing.
    if (!SetFilePointerEx(handle_of(f), by, &at, method)) return false;
    // Reached just on success, so a failed seek leaves the caller's `pos` alone.
    pos = at.QuadPart;
    return true;
}

FileKind file_kind(FileId f) {
    switch (GetFileType(handle_of(f))) {
    case FILE_TYPE_DISK:
        return FileKind::Regular;
    case FILE_TYPE_PIPE:
        return FileKind::Pipe;
    // Consoles and other character devices, and also handles whose type cannot be told.
    default:
        return FileKind::Device;
    }
}

bool file_sync(FileId f, FileError& error) {
    if (FlushFileBuffers(handle_of(f))) return true;
    // Consoles and pipes have nothing to flush.
    const DWORD e = GetLastError();
    // These two codes count as success, so callers may sync whatever they hold. `error` is written
    // just when false is returned.
    if (e == ERROR_INVALID_HANDLE || e == ERROR_INVALID_FUNCTION) return true;
    error = error_from_last(e);
    return false;
}

bool file_rename(const char* from, const char* to, bool replace, bool sync, FileError& error) {
    // A failed query is taken to mean that nothing has the new name. If the cause was another,
    // such as a bad path, the move below reports it.
    const DWORD attributes = GetFileAttributesA(to);
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // This gives a clear answer early. A file that appears after the check is still not
        // overwritten, because the move then lacks MOVEFILE_REPLACE_EXISTING and fails.
        if (!replace) {
            error = FileError::Exists;
            return false;
        }
        // Even with `replace` a folder is not replaced by the move.
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            error = FileError::Denied;
            return false;
        }
    }
    // COPY_ALLOWED lets a file move to another volume, as a copy followed by a delete.
    // WRITE_THROUGH makes the call return after the move has reached the disk, so `sync` needs no
    // separate step.
    const DWORD flags = (replace ? MOVEFILE_REPLACE_EXISTING : 0) |
                        (sync ? MOVEFILE_WRITE_THROUGH : 0) | MOVEFILE_COPY_ALLOWED;
    if (!MoveFileExA(from, to, flags)) {
        error = error_from_last(GetLastError());
        return false;
    }
    return true;
}

bool file_delete(const char* name, FileError& error) {
    // DeleteFileA refuses a folder with ERROR_ACCESS_DENIED, which error_from_last() turns into
    // Denied, so folders need no check beforehand.
    if (DeleteFileA(name)) return true;
    error = error_from_last(GetLastError());
    return false;
}

} // namespace tw::os
