/*
 * Writes the bytes to a freshly created temporary file next to the target, syncs and closes it,
 * then renames it over the target. A failure at any step skips the later ones, and its error code
 * is turned into the message left in `why`. A process-wide counter keeps the temporary names of
 * concurrent calls apart.
 */
#include "kernel/replace_file.h"

#include "os/file.h"

#include <atomic>
#include <functional>
#include <thread>

namespace tw {

namespace {

const char* reason(os::FileError e) {
    switch (e) {
    case os::FileError::NotFound:
    case os::FileError::PathNotFound:
        return "its folder does not exist";
    case os::FileError::DiskFull:
        return "there is not enough space on the disk";
    case os::FileError::NoMemory:
        return "not enough memory";
    default:
        return "access is denied, or the name is not a regular file";
    }
}

} // namespace

bool replace_file(const std::string& path, const std::string& bytes, std::string* why) {
    static std::atomic<unsigned> counter{0};
    os::FileError error = os::FileError::None;
    std::string staged;
    os::FileId f = os::no_file;
    for (int attempt = 0; attempt < 100 && f == os::no_file; ++attempt) {
        staged = path + ".tw" +
                 std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + "-" +
                 std::to_string(counter++) + ".tmp";
        f = os::file_open(staged.c_str(), false, true, os::Disposition::CreateNew, error);
        // Only a name already taken is worth another try, since the counter then gives a new name.
        if (f == os::no_file && error != os::FileError::Exists) break;
    }
    bool ok = f != os::no_file;
    if (ok) {
        uint32_t done = 0;
        ok = os::file_write(f, bytes.data(), static_cast<uint32_t>(bytes.size()), done, error) &&
             os::file_sync(f, error);
        os::file_close(f);
        ok = ok && os::file_rename(staged.c_str(), path.c_str(), true, true, error);
        // A separate variable, so that the clean-up cannot overwrite the error reported below.
        os::FileError ignored;
        if (!ok) os::file_delete(staged.c_str(), ignored);
    }
    if (!ok) *why = "cannot write " + path + ": " + reason(error);
    return ok;
}

} // namespace tw
