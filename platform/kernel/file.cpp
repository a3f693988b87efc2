// Files: CreateFileA and friends over the system's files.
#include "kernel/object.h"
#include "os/file.h"

#include "tw/kernel.h"

namespace {

// Table entry that owns an open system file. Its destructor closes the id, so erasing the handle,
// as CloseHandle does, is what closes the file.
struct File final : tw::Object {
    explicit File(tw::os::FileId f) : Object(tw::ObjKind::File), id(f) {}
    ~File() override { tw::os::file_close(id); }
    const tw::os::FileId id;
};

// On a bad handle or one of another kind the lookup has already set ERROR_INVALID_HANDLE, so
// callers just return their failure value.
File* file_from(HANDLE h) {
    return tw::handle_get<File>(h, tw::ObjKind::File);
}

// Translates the os layer's errors into last-error codes; a value without a case of its own
// becomes ERROR_ACCESS_DENIED.
DWORD error_code(tw::os::FileError e) {
    using tw::os::FileError;
    switch (e) {
    case FileError::NotFound:
        return ERROR_FILE_NOT_FOUND;
    case FileError::PathNotFound:
        return ERROR_PATH_NOT_FOUND;
    case FileError::Exists:
        return ERROR_FILE_EXISTS;
    case FileError::NoMemory:
        return ERROR_NOT_ENOUGH_MEMORY;
    case FileError::Invalid:
        return ERROR_INVALID_PARAMETER;
    case FileError::DiskFull:
        return ERROR_DISK_FULL;
    case FileError::Fault:
        return ERROR_WRITE_FAULT;
    default:
        return ERROR_ACCESS_DENIED;
    }
}

} // namespace

// Maps the disposition to the os layer's enum, opens the file and wraps its id in a table handle.
// Share mode, security attributes, flags and template file are ignored. Failure is
// INVALID_HANDLE_VALUE, not null.
HANDLE WINAPI tw::CreateFileA(LPCSTR name, DWORD access, DWORD, LPSECURITY_ATTRIBUTES,
                              DWORD disposition, DWORD, HANDLE) {
    if (!name || !*name) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    using tw::os::Disposition;
    Disposition how;
    switch (disposition) {
    case CREATE_NEW:
        how = Disposition::CreateNew;
        break;
    case CREATE_ALWAYS:
        how = Disposition::CreateAlways;
        break;
    case OPEN_EXISTING:
        how = Disposition::OpenExisting;
        break;
    case OPEN_ALWAYS:
        how = Disposition::OpenAlways;
        break;
    case TRUNCATE_EXISTING:
        how = Disposition::TruncateExisting;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    tw::os::FileError error;
    const tw::os::FileId id =
        tw::os::file_open(name, access & GENERIC_READ, access & GENERIC_WRITE, how, error);
    if (id == tw::os::no_file) {
        SetLastError(error_code(error));
        return INVALID_HANDLE_VALUE;
    }
    // A full table makes handle_insert delete the File, which closes the id again, so nothing is
    // left to clean up here; its null only has to be turned into this function's failure value.
    HANDLE h = tw::handle_insert(new File(id));
    return h ? h : INVALID_HANDLE_VALUE;
}

BOOL WINAPI tw::ReadFile(HANDLE h, LPVOID buffer, DWORD count, LPDWORD done, LPOVERLAPPED) {
    // Cleared before the checks, so an early failure also leaves a defined count.
    if (done) *done = 0;
    File* f = file_from(h);
    if (!f) return FALSE;
    // A null buffer is accepted only for a zero-byte request.
    if (!buffer && count) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    uint32_t total = 0;
    const bool ok = tw::os::file_read(f->id, buffer, count, total);
    // The count is stored on failure as well, so the caller sees what file_read reported before
    // the error.
    if (done) *done = total;
    if (!ok) SetLastError(ERROR_READ_FAULT);
    return ok ? TRUE : FALSE;
}

BOOL WINAPI tw::WriteFile(HANDLE h, LPCVOID buffer, DWORD count, LPDWORD done, LPOVERLAPPED) {
    if (done) *done = 0;
    File* f = file_from(h);
    if (!f) return FALSE;
    if (!buffer && count) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    uint32_t total = 0;
    tw::os::FileError error;
    const bool ok = tw::os::file_write(f->id, buffer, count, total, error);
    // As in ReadFile, the reported count is passed on even when the write failed.
    if (done) *done = total;
    if (!ok) SetLastError(error_code(error));
    return ok ? TRUE : FALSE;
}

DWORD WINAPI tw::GetFileSize(HANDLE h, LPDWORD high) {
    File* f = file_from(h);
    uint64_t size = 0;
    if (!f || !tw::os::file_size(f->id, size)) {
        // With no file the lookup has set the last error; only a failed size query needs one here.
        if (f) SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_FILE_SIZE;
    }
    if (high) *high = static_cast<DWORD>(size >> 32);
    // Without `high` a size that does not fit in 32 bits is reported as a failure rather than cut
    // off: 0x100000005 would otherwise look like 5 bytes. With `high` it comes back as 1 and 5.
    if (!high && size >= INVALID_FILE_SIZE) return INVALID_FILE_SIZE;
    // A low half of 0xFFFFFFFF is valid here and equals INVALID_FILE_SIZE, so the cleared last
    // error is what tells it from a failure.
    if (high) SetLastError(NO_ERROR);
    return static_cast<DWORD>(size);
}

DWORD WINAPI tw::SetFilePointer(HANDLE h, LONG distance, LONG* distance_high, DWORD method) {
    File* f = file_from(h);
    if (!f) return INVALID_SET_FILE_POINTER;
    using tw::os::Seek;
    if (method != FILE_BEGIN && method != FILE_CURRENT && method != FILE_END) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    // With a high part the two halves form one signed 64-bit offset. The low half goes through
    // uint32_t so that its sign does not spread over the high half: high 1 and low -1 give
    // 0x1FFFFFFFF, whereas a sign-extended low half would make it -1. Without a high part
    // `distance` is itself signed, so -10 moves back 10 bytes.
    int64_t offset =
        distance_high ? static_cast<int64_t>(
                            (static_cast<uint64_t>(static_cast<uint32_t>(*distance_high)) << 32) |
                            static_cast<uint32_t>(distance))
                      : distance;
    const Seek from = method == FILE_BEGIN     ? Seek::Begin
                      : method == FILE_CURRENT ? Seek::Current
                                               : Seek::End;
    int64_t pos = 0;
    if (!tw::os::file_seek(f->id, offset, from, pos)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    if (distance_high) *distance_high = static_cast<LONG>(static_cast<uint64_t>(pos) >> 32);
    // The low half of a good position can equal INVALID_SET_FILE_POINTER, so success must clear
    // the last error for callers to tell the two apart.
    SetLastError(NO_ERROR);
    return static_cast<DWORD>(pos);
}

DWORD WINAPI tw::GetFileType(HANDLE h) {
    File* f = file_from(h);
    if (!f) return FILE_TYPE_UNKNOWN;
    SetLastError(NO_ERROR);
    switch (tw::os::file_kind(f->id)) {
    case tw::os::FileKind::Regular:
        return FILE_TYPE_DISK;
    case tw::os::FileKind::Pipe:
        return FILE_TYPE_PIPE;
    // Whatever is neither a regular file nor a pipe counts as a character device.
    default:
        return FILE_TYPE_CHAR;
    }
}

BOOL WINAPI tw::FlushFileBuffers(HANDLE h) {
    File* f = file_from(h);
    if (!f) return FALSE;
    tw::os::FileError error;
    if (tw::os::file_sync(f->id, error)) return TRUE;
    SetLastError(error_code(error));
    return FALSE;
}

BOOL WINAPI tw::MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags) {
    if (!from || !*from || !to || !*to) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    tw::os::FileError error;
    if (tw::os::file_rename(from, to, flags & MOVEFILE_REPLACE_EXISTING,
                            flags & MOVEFILE_WRITE_THROUGH, error))
        return TRUE;
    // An existing target is ERROR_ALREADY_EXISTS for a move, while error_code would give the
    // ERROR_FILE_EXISTS that CreateFileA reports.
    SetLastError(error == tw::os::FileError::Exists ? ERROR_ALREADY_EXISTS : error_code(error));
    return FALSE;
}

BOOL WINAPI tw::DeleteFileA(LPCSTR name) {
    if (!name || !*name) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    tw::os::FileError error;
    if (tw::os::file_delete(name, error)) return TRUE;
    SetLastError(error_code(error));
    return FALSE;
}
