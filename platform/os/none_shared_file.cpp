// Systems without shared files: none is made, no line is kept.
#include "os/shared_file.h"

namespace tw::os {

struct SharedFile::State {};

std::unique_ptr<SharedFile> SharedFile::create(const std::string&) {
    return nullptr;
}

SharedFile::SharedFile(std::unique_ptr<State> s) : state_(std::move(s)) {}

SharedFile::~SharedFile() = default;

bool SharedFile::grow(uint64_t) {
    return false;
}

void* SharedFile::map(uint64_t, size_t) {
    return nullptr;
}

void shared_unmap(void*, size_t) {}

bool append_line(const std::string&, const std::string&) {
    return false;
}

unsigned long process_number() {
    return 0;
}

} // namespace tw::os
