// Files over POSIX descriptors.
// Large files with 32-bit pointers too.
#define _FILE_OFFSET_BITS 64

#include "os/file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::os {

namespace {

FileError error_from_errno(int e) {
    switch (e) {
    case ENOENT:
        return FileError::NotFound;
    case ENOTDIR:
        return FileError::PathNotFound;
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
    flags |= read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY;
    switch (how) {
    case Disposition::CreateNew:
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
        flags |= O_TRUNC;
        break;
    }
    const int fd = ::open(name, flags, 0666);
    if (fd < 0) {
        error = error_from_errno(errno);
        return no_file;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = FileError::Denied;
        return no_file;
    }
    error = FileError::None;
    return fd;
}

void file_close(FileId f) {
    ::close(fd_of(f));
}

bool file_read(FileId f, void* buffer, uint32_t count, uint32_t& done) {
    done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd_of(f), static_cast<char*>(buffer) + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        done += static_cast<uint32_t>(n);
    }
    return true;
}

bool file_write(FileId f, const void* buffer, uint32_t count, uint32_t& done) {
    done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd_of(f), static_cast<const char*>(buffer) + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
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
    if (at < 0) return false;
    pos = static_cast<int64_t>(at);
    return true;
}

} // namespace tw::os
