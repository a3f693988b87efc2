/*
 * Finds in a run's event log which window picture to show, then loads it from the run's folder.
 * read_events goes first: the name it leaves in shown_file is the file shown_picture opens, and
 * its window count chooses the message when there is no name. The header is checked against the
 * file's size before memory is taken for the pixels.
 */
#include "shown_picture.h"

#include "backend/headless/run_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace bgi {

namespace {

// The whole of `bytes` at `offset`.
bool read_at(int fd, void* to, size_t bytes, uint64_t offset) {
    auto* p = static_cast<char*>(to);
    while (bytes > 0) {
        // pread may return fewer bytes than asked, so the loop carries on from there; 0 means the
        // file ended early and counts as failure.
        const ssize_t n = pread(fd, p, bytes, static_cast<off_t>(offset));
        if (n <= 0) return false;
        p += n;
        bytes -= static_cast<size_t>(n);
        offset += static_cast<uint64_t>(n);
    }
    return true;
}

} // namespace

RunEvents read_events(const std::string& folder) {
    RunEvents e;
    std::ifstream in(folder + "/events");
    std::vector<std::pair<std::string, bool>> kept; // file, open
    std::string closed_last;
    // The log is the program's to write: what bgi reads of it is bounded.
    const std::streamoff most = 16 << 20;
    // Once the stream has failed, or if the log never opened, tellg gives -1, which passes the
    // bound; getline then ends the loop.
    for (std::string line; in.tellg() < most && std::getline(in, line);) {
        if (line.size() > 4096) line.resize(4096);
        std::istringstream words(line);
        std::string what, file;
        words >> what;
        if (what == "window") {
            ++e.windows;
            // A window logged with "-" or no name is counted but has no file to show.
            if (words >> file && file != "-") kept.emplace_back(file, true);
        } else if (what == "closed" && words >> file) {
            for (auto& k : kept)
                if (k.first == file) k.second = false;
            closed_last = file;
        } else if (what == "box") {
            if (e.boxes.size() < 1000) e.boxes.push_back(line.substr(4));
        } else if (line == "input done") {
            e.input_done = true;
        }
    }
    // The newest window still open wins, else the one closed last: open a, open b, close b shows
    // a; closing a as well still shows a.
    for (auto it = kept.rbegin(); it != kept.rend() && e.shown_file.empty(); ++it)
        if (it->second) e.shown_file = it->first;
    if (e.shown_file.empty()) e.shown_file = closed_last;
    return e;
}

bool shown_picture(const std::string& folder, const RunEvents& events, Picture* out,
                   std::string* why) {
    using namespace tw::backend;
    if (events.shown_file.empty()) {
        *why = events.windows > 0 ? "no picture was kept" : "no window was opened";
        return false;
    }
    const int fd = open((folder + "/" + events.shown_file).c_str(), O_RDONLY | O_CLOEXEC);
    RunScreenHeader h{};
    struct stat st {};
    // Pixels are read only as far as the file holds them.
    if (fd < 0 || fstat(fd, &st) != 0 || !read_at(fd, &h, sizeof h, 0) ||
        std::memcmp(h.magic, kRunScreenMagic, sizeof h.magic) != 0 ||
        uint64_t{h.width} * h.height > (uint64_t{1} << 28) ||
        kRunHeaderBytes + uint64_t{h.width} * h.height * 4 > static_cast<uint64_t>(st.st_size)) {
        if (fd >= 0) close(fd);
        *why = "the window's picture cannot be read";
        return false;
    }
    out->width = static_cast<int>(h.width);
    out->height = static_cast<int>(h.height);
    out->pixels.assign(static_cast<size_t>(h.width) * h.height, 0);
    const size_t bytes = out->pixels.size() * 4;
    // A buffer index out of range falls back to buffer 0.
    const int shown = h.shown >= 0 && h.shown < kRunMaxBuffers ? h.shown : 0;
    const uint64_t stride = run_buffer_bytes(h.width, h.height);
    // Buffers follow the header, stride bytes apart. The size check covered only the first, so
    // when a later one cannot be read in full, the first is read over it.
    bool ok = read_at(fd, out->pixels.data(), bytes, kRunHeaderBytes + shown * stride) ||
              read_at(fd, out->pixels.data(), bytes, kRunHeaderBytes);
    close(fd);
    if (!ok) *why = "the window's picture cannot be read";
    return ok;
}

} // namespace bgi
