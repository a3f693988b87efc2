// Files over POSIX descriptors.
// Large files with 32-bit pointers too.
#define _FILE_OFFSET_BITS 64

#include "os/file.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::os {

namespace {

// Codes without a case of their own, EACCES and EPERM among them, end as Denied. Pass errno before
// another call can change it.
FileError error_from_errno(int e) {
    switch (e) {
    case ENOENT:
        return FileError::NotFound;
    // Some part of the path is a file, not a folder. A folder that is missing gives ENOENT
    // instead, and so NotFound.
    case ENOTDIR:
        return FileError::PathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileError::DiskFull;
    case EIO:
        return FileError::Fault;
    case EEXIST:
        return FileError::Exists;
    case ENOMEM:
        return FileError::NoMemory;
    case EINVAL:
        return FileError::Invalid;
    default:
        return FileError::Denied;
    }
}

int fd_of(FileId f) {
    return static_cast<int>(f);
}

} // namespace

FileId file_open(const char* name, bool read, bool write, Disposition how, FileError& error) {
    int flags = O_CLOEXEC;
    // With neither read nor write asked for, the file opens for reading, since O_RDONLY is the
    // last choice.
    flags |= read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY;
    switch (how) {
    case Disposition::CreateNew:
        // O_EXCL makes the test for an existing file and the creation one step, so of two callers
        // racing for a name just one succeeds.
        flags |= O_CREAT | O_EXCL;
        break;
    case Disposition::CreateAlways:
        flags |= O_CREAT | O_TRUNC;
        break;
    case Disposition::OpenExisting:
        break;
    case Disposition::OpenAlways:
        flags |= O_CREAT;
        break;
    case Disposition::TruncateExisting:
        // There is no O_CREAT here, so a missing file fails with NotFound instead of being made.
        flags |= O_TRUNC;
        break;
    }
    // Without its other end a FIFO would block the open itself; anything but
    // a regular file is handed back blocking once open.
    const int fd = ::open(name, flags | O_NONBLOCK, 0666);
    if (fd < 0) {
        error = error_from_errno(errno);
        return no_file;
    }
    struct stat st;
    // POSIX lets a folder be opened for reading, so it has to be refused here, after the open, and
    // its descriptor closed.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = FileError::Denied;
        return no_file;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    error = FileError::None;
    return fd;
}

void file_close(FileId f) {
    ::close(fd_of(f));
}

// Repeats short reads until `count` bytes are in or the input ends. The end is not an error:
// asking for 100 bytes with 30 left returns true with `done` at 30. After a failure `done` still
// tells how much arrived.
bool file_read(FileId f, void* buffer, uint32_t count, uint32_t& done) {
    done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd_of(f), static_cast<char*>(buffer) + done, count - done);
        if (n < 0) {
            // A signal came before any byte was moved; the same read is simply tried again.
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        done += static_cast<uint32_t>(n);
    }
    return true;
}

// True means that all `count` bytes were taken. On failure `done` keeps the bytes written before
// the error, so a disk that fills midway gives DiskFull with a partial count.
bool file_write(FileId f, const void* buffer, uint32_t count, uint32_t& done, FileError& error) {
    done = 0;
    error = FileError::None;
    while (done < count) {
        const ssize_t n = ::write(fd_of(f), static_cast<const char*>(buffer) + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = error_from_errno(errno);
            return false;
        }
        done += static_cast<uint32_t>(n);
    }
    return true;
}

bool file_size(FileId f, uint64_t& size) {
    struct stat st;
    if (::fstat(fd_of(f), &st) != 0) return false;
    size = static_cast<uint64_t>(st.st_size);
    return true;
}

bool file_seek(FileId f, int64_t offset, Seek from, int64_t& pos) {
    const int whence = from == Seek::Begin ? SEEK_SET : from == Seek::Current ? SEEK_CUR : SEEK_END;
    const off_t at = ::lseek(fd_of(f), static_cast<off_t>(offset), whence);
    // On failure `pos` is left as the caller had it.
    if (at < 0) return false;
    pos = static_cast<int64_t>(at);
    return true;
}

FileKind file_kind(FileId f) {
    struct stat st;
    // A descriptor that cannot be examined counts as a device, as do terminals and whatever else
    // is neither a regular file, a pipe nor a socket.
    if (::fstat(fd_of(f), &st) != 0) return FileKind::Device;
    if (S_ISREG(st.st_mode)) return FileKind::Regular;
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return FileKind::Pipe;
    return FileKind::Device;
}

bool file_sync(FileId f, FileError& error) {
    // fsync gives EINVAL for things that cannot be synced, such as pipes, which counts as success.
    // `error` is written just on failure.
    if (::fsync(fd_of(f)) == 0 || errno == EINVAL) return true;
    error = error_from_errno(errno);
    return false;
}

bool file_rename(const char* from, const char* to, bool replace, bool sync, FileError& error) {
    struct stat st;
    // lstat looks at the name itself, so a link whose target is gone still counts as existing.
    if (::lstat(to, &st) == 0) {
        if (!replace) {
            error = FileError::Exists;
            return false;
        }
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
            error = FileError::Denied;
            return false;
        }
    }
    if (::rename(from, to) != 0) {
        error = error_from_errno(errno);
        return false;
    }
    if (sync) {
        // Done once renamed; a folder that cannot be synced changes nothing.
        const char* slash = std::strrchr(to, '/');
        // The folder that holds the new name: "a.txt" gives ".", "/a.txt" gives "/", and
        // "/x/a.txt" gives "/x".
        const std::string folder = !slash ? "." : slash == to ? "/" : std::string(to, slash);
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    return true;
}

bool file_delete(const char* name, FileError& error) {
    struct stat st;
    // Folders get one fixed answer here, as unlink's own error for them differs between systems. A
    // link to a folder is not a folder to lstat, so the link itself is removed.
    if (::lstat(name, &st) == 0 && S_ISDIR(st.st_mode)) {
        error = FileError::Denied;
        return false;
    }
    if (::unlink(name) == 0) return true;
    error = error_from_errno(errno);
    return false;
}

} // namespace tw::os
