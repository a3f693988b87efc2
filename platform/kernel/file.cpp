// Files: CreateFileA and friends over POSIX descriptors.
#include "kernel/object.h"

#include "tw/kernel.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns the descriptor: destroying the object closes it, so nothing else may close fd once a File
// holds it.
struct File final : tw::Object {
    explicit File(int f) : Object(tw::ObjKind::File), fd(f) {}
    ~File() override { ::close(fd); }
    const int fd;
};

File* file_from(HANDLE h) {
    return tw::handle_get<File>(h, tw::ObjKind::File);
}

// Codes not listed also become ERROR_ACCESS_DENIED, so that error does not prove a permission
// problem.
DWORD error_from_errno(int e) {
    switch (e) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    default:
        return ERROR_ACCESS_DENIED;
    }
}

} // namespace

// The share mode, security attributes, file attributes and template are ignored. Failure gives
// INVALID_HANDLE_VALUE, not null.
HANDLE WINAPI CreateFileA(LPCSTR name, DWORD access, DWORD, LPSECURITY_ATTRIBUTES,
                          DWORD disposition, DWORD, HANDLE) {
    if (!name || !*name) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // The descriptor is closed in a program started with exec, whatever bInheritHandle asks for.
    int flags = O_CLOEXEC;
    const bool rd = access & GENERIC_READ, wr = access & GENERIC_WRITE;
    // With neither access bit set the file is opened for reading.
    flags |= rd && wr ? O_RDWR : wr ? O_WRONLY : O_RDONLY;
    switch (disposition) {
    case CREATE_NEW:
        // O_EXCL makes open fail with EEXIST when the name exists, in one step with the creation,
        // and the caller sees ERROR_FILE_EXISTS.
        flags |= O_CREAT | O_EXCL;
        break;
    case CREATE_ALWAYS:
        flags |= O_CREAT | O_TRUNC;
        break;
    case OPEN_EXISTING:
        break;
    case OPEN_ALWAYS:
        flags |= O_CREAT;
        break;
    case TRUNCATE_EXISTING:
        flags |= O_TRUNC;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    int fd = ::open(name, flags, 0666);
    if (fd < 0) {
        SetLastError(error_from_errno(errno));
        return INVALID_HANDLE_VALUE;
    }
    struct stat st;
    // POSIX lets a directory be opened for reading, so it is refused here, with the same error
    // EISDIR gives when opening one for writing. No File owns fd yet, hence the explicit close.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    HANDLE h = tw::handle_insert(new File(fd));
    return h ? h : INVALID_HANDLE_VALUE;
}

// Repeats read until count bytes have arrived or the file ends, since one read may return fewer.
// The end of the file is a success with *done below count, possibly 0.
BOOL WINAPI ReadFile(HANDLE h, LPVOID buffer, DWORD count, LPDWORD done, LPOVERLAPPED) {
    if (done) *done = 0;
    File* f = file_from(h);
    if (!f) return FALSE;
    if (!buffer && count) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD total = 0;
    while (total < count) {
        ssize_t n = ::read(f->fd, static_cast<char*>(buffer) + total, count - total);
        if (n < 0) {
            // A signal interrupted the call before any byte was read; try again.
            if (errno == EINTR) continue;
            SetLastError(ERROR_READ_FAULT);
            // Bytes read before the error are in the buffer and the file position is past them, so
            // they are reported even on failure.
            if (done) *done = total;
            return FALSE;
        }
        if (n == 0) break;
        total += static_cast<DWORD>(n);
    }
    if (done) *done = total;
    return TRUE;
}

// One write may take only part of the data, so the loop goes on from the first unwritten byte. On
// failure *done tells how much was written before it.
BOOL WINAPI WriteFile(HANDLE h, LPCVOID buffer, DWORD count, LPDWORD done, LPOVERLAPPED) {
    if (done) *done = 0;
    File* f = file_from(h);
    if (!f) return FALSE;
    if (!buffer && count) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD total = 0;
    while (total < count) {
        ssize_t n = ::write(f->fd, static_cast<const char*>(buffer) + total, count - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetLastError(ERROR_WRITE_FAULT);
            if (done) *done = total;
            return FALSE;
        }
        total += static_cast<DWORD>(n);
    }
    if (done) *done = total;
    return TRUE;
}

DWORD WINAPI GetFileSize(HANDLE h, LPDWORD high) {
    File* f = file_from(h);
    struct stat st;
    if (!f || ::fstat(f->fd, &st) != 0) {
        // Set only when fstat failed; for a bad handle the error is left as the lookup left it.
        if (f) SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_FILE_SIZE;
    }
    auto size = static_cast<uint64_t>(st.st_size);
    // A size of 5 GiB, 0x140000000, gives 1 here and 0x40000000 as the result.
    if (high) *high = static_cast<DWORD>(size >> 32);
    if (!high && size >= INVALID_FILE_SIZE) return INVALID_FILE_SIZE;
    // With a high part, a low half of 0xFFFFFFFF is a valid result that looks like
    // INVALID_FILE_SIZE; the cleared error tells the two apart.
    if (high) SetLastError(NO_ERROR);
    return static_cast<DWORD>(size);
}

DWORD WINAPI SetFilePointer(HANDLE h, LONG distance, LONG* distance_high, DWORD method) {
    File* f = file_from(h);
    if (!f) return INVALID_SET_FILE_POINTER;
    int whence = method == FILE_BEGIN     ? SEEK_SET
                 : method == FILE_CURRENT ? SEEK_CUR
                 : method == FILE_END     ? SEEK_END
                                          : -1;
    if (whence < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    // With a high part, distance is the unsigned low half of a 64-bit offset; alone it is signed.
    // So -1 alone means one byte back, but with a high part of 0 it means 4294967295 bytes
    // forward.
    int64_t offset =
        distance_high ? static_cast<int64_t>(
                            (static_cast<uint64_t>(static_cast<uint32_t>(*distance_high)) << 32) |
                            static_cast<uint32_t>(distance))
                      : distance;
    off_t pos = ::lseek(f->fd, static_cast<off_t>(offset), whence);
    if (pos < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    if (distance_high) *distance_high = static_cast<LONG>(static_cast<uint64_t>(pos) >> 32);
    // A valid position may have the low half 0xFFFFFFFF, equal to INVALID_SET_FILE_POINTER, so
    // success has to clear the error.
    SetLastError(NO_ERROR);
    return static_cast<DWORD>(pos);
}
