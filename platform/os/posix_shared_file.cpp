// Shared files through mmap of a file descriptor.
#include "os/shared_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <limits>

namespace tw::os {

struct SharedFile::State {
    int fd = -1;
};

std::unique_ptr<SharedFile> SharedFile::create(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    auto s = std::make_unique<State>();
    s->fd = fd;
    return std::unique_ptr<SharedFile>(new SharedFile(std::move(s)));
}

SharedFile::SharedFile(std::unique_ptr<State> s) : state_(std::move(s)) {}

SharedFile::~SharedFile() {
    ::close(state_->fd);
}

bool SharedFile::grow(uint64_t size) {
    // Larger sizes would not survive the cast to off_t below.
    if (size > static_cast<uint64_t>(std::numeric_limits<off_t>::max())) return false;
    struct stat st;
    // Never shrinks: asking for 4096 bytes of an 8192-byte file succeeds and changes nothing.
    // Without this test ftruncate would cut off pages that may still be mapped.
    if (fstat(state_->fd, &st) == 0 && static_cast<uint64_t>(st.st_size) >= size) return true;
    return ftruncate(state_->fd, static_cast<off_t>(size)) == 0;
}

void* SharedFile::map(uint64_t offset, size_t bytes) {
    // mmap refuses a length of zero, and the offset must fit off_t before it is cast.
    if (offset > static_cast<uint64_t>(std::numeric_limits<off_t>::max()) || bytes == 0)
        return nullptr;
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, state_->fd,
                   static_cast<off_t>(offset));
    // mmap reports failure with MAP_FAILED, which is not null, so it is turned into the null that
    // callers test for.
    return p == MAP_FAILED ? nullptr : p;
}

void shared_unmap(void* memory, size_t bytes) {
    if (memory) munmap(memory, bytes);
}

bool append_line(const std::string& path, const std::string& line) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // A short write counts as failure too, though the part written stays in the file; writing the
    // rest separately could let another line in between.
    const bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
    return ok;
}

unsigned long process_number() {
    return static_cast<unsigned long>(getpid());
}

} // namespace tw::os
