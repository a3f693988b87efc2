// A file written beside its target and put in its place only when whole.
#pragma once

#include "twplatform.h"

#include <string>

// Writes go to a new file in the target's folder; Commit flushes it to the
// disk and renames it over the target. Until then, and whenever any step
// fails, the old file stays as it was and the new one is removed. Every
// failure leaves its code in GetLastError.
class StagedFile {
  public:
    explicit StagedFile(const std::string& target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // False when the new file could not be created.
    bool opened() const { return file_ != INVALID_HANDLE_VALUE; }
    // Every byte or false.
    bool Write(const void* bytes, DWORD count);
    bool Commit();

  private:
    void Discard();

    std::string target_;
    std::string staged_;
    HANDLE file_ = INVALID_HANDLE_VALUE;
};
