// Files of the system, opened by name and read, written and sought by an
// id the system's form gives.
#pragma once

#include <cstdint>

namespace tw::os {

enum class FileError {
    None,
    NotFound,
    PathNotFound,
    Denied,
    Exists,
    NoMemory,
    Invalid,
    Fault,
    DiskFull
};

// Regular files; pipes, FIFOs and sockets; devices and anything else.
enum class FileKind { Regular, Pipe, Device };

// How an open treats a file that exists or does not.
enum class Disposition { CreateNew, CreateAlways, OpenExisting, OpenAlways, TruncateExisting };

enum class Seek { Begin, Current, End };

using FileId = intptr_t;
constexpr FileId no_file = -1;

// Opens `name` (not a folder) for reading, writing or both; no_file with
// the reason in `error` on failure. The open never waits for a FIFO's
// other end.
FileId file_open(const char* name, bool read, bool write, Disposition how, FileError& error);
void file_close(FileId f);
// Reads up to `count` bytes (fewer only at the end of the file); false on a
// read error, with what was read so far in `done`.
bool file_read(FileId f, void* buffer, uint32_t count, uint32_t& done);
// Writes all `count` bytes; false on a write error, with what was written
// so far in `done`.
bool file_write(FileId f, const void* buffer, uint32_t count, uint32_t& done, FileError& error);
// The file's size in bytes; false when it cannot be told.
bool file_size(FileId f, uint64_t& size);
// Moves the file position; false (position unchanged) when it would be
// before the start. `pos` is the new position from the start.
bool file_seek(FileId f, int64_t offset, Seek from, int64_t& pos);

FileKind file_kind(FileId f);
// Written data and the file's size reach the disk before it returns.
bool file_sync(FileId f, FileError& error);

// Renames `from` to `to`. An existing `to` is replaced only when `replace`
// is set and it is a regular file (or a link); a folder, FIFO or device
// stays what it is. With `sync` the rename reaches the disk too.
bool file_rename(const char* from, const char* to, bool replace, bool sync, FileError& error);
// Removes a file (not a folder).
bool file_delete(const char* name, FileError& error);

} // namespace tw::os
