// Files whose pages are shared memory: what a mapping holds is in the file
// at once and stays there however the process ends (the headless screen
// under `bgi run --headless` keeps its pictures so). Logs appended a line
// at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tw::os {

class SharedFile {
  public:
    // Creates `path`, emptied when it exists; null when it cannot be made
    // or the system has no such files.
    static std::unique_ptr<SharedFile> create(const std::string& path);
    ~SharedFile();
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;

    // Grows the file to `size` bytes; what is added reads as zeros.
    bool grow(uint64_t size);
    // `bytes` of the file from `offset` (a multiple of 4096) as memory that
    // stays valid after the file object is gone, until unmapped; null when
    // it cannot be mapped.
    void* map(uint64_t offset, size_t bytes);

    struct State; // the system's form

  private:
    explicit SharedFile(std::unique_ptr<State> s);
    std::unique_ptr<State> state_;
};

void shared_unmap(void* memory, size_t bytes);

// Appends `line` to the file at `path` (created when missing) in one
// write, so lines of several threads or processes never mix.
bool append_line(const std::string& path, const std::string& line);

// This process's number, to name its files apart from its children's.
unsigned long process_number();

} // namespace tw::os
