// Window screens in shared memory of files that outlive the program.
#include "backend/headless/run.h"
#include "backend/headless/run_files.h"

#include "os/shared_file.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>

namespace tw::backend::run {

namespace {

// The length is kept because unmapping needs it, while release_page is handed nothing but the
// address.
struct Mapping {
    int owner = 0; // ScreenFile id
    int index = 0; // buffer
    size_t bytes = 0;
};

// Every buffer mapped, by address: pages are released by address alone,
// and may outlive their window.
struct Mappings {
    std::mutex m;
    std::map<const uint32_t*, Mapping> by_address;
};

// Allocated once and never deleted, so a page released while static objects are being destroyed
// still finds the map and its mutex.
Mappings& mappings() {
    static auto* m = new Mappings;
    return *m;
}

// Ids are not given back: a screen that closes, or an open that fails after this count, has used
// up its number.
std::atomic<int> screens_made{0};

RunScreenHeader* header_of(void* h) {
    return static_cast<RunScreenHeader*>(h);
}

// The entry goes before the memory is unmapped. In the other order a new mapping could get the
// same address in between, and its entry would be erased here. An address not in the map is
// ignored.
void release_page(uint32_t* pixels) {
    Mappings& all = mappings();
    size_t bytes = 0;
    {
        std::lock_guard lock(all.m);
        auto it = all.by_address.find(pixels);
        if (it == all.by_address.end()) return;
        bytes = it->second.bytes;
        all.by_address.erase(it);
    }
    os::shared_unmap(pixels, bytes);
}

} // namespace

// Every early return after the object exists leaves the cleanup to its destructor, which copes
// with a header or first buffer that was never mapped.
std::unique_ptr<ScreenFile> ScreenFile::open(int width, int height) {
    if (folder().empty() || width <= 0 || height <= 0) return nullptr;
    const int id = screens_made.fetch_add(1);
    if (id >= kRunMaxScreens) return nullptr;
    std::unique_ptr<ScreenFile> f(new ScreenFile);
    f->id_ = id;
    f->width_ = static_cast<uint32_t>(width);
    f->height_ = static_cast<uint32_t>(height);
    f->name_ = std::to_string(os::process_number()) + "." + std::to_string(id) + ".screen";
    f->file_ = os::SharedFile::create(folder() + "/" + f->name_);
    if (!f->file_ || !f->file_->grow(kRunHeaderBytes)) return nullptr;
    void* h = f->file_->map(0, kRunHeaderBytes);
    if (!h) return nullptr;
    f->header_ = h;
    RunScreenHeader* header = header_of(h);
    std::memcpy(header->magic, kRunScreenMagic, sizeof header->magic);
    header->width = f->width_;
    header->height = f->height_;
    f->own_ = f->map_buffer(0);
    if (!f->own_) return nullptr;
    return f;
}

// Buffers lie one after another behind the header, so buffer 2 starts at kRunHeaderBytes + 2 *
// bytes. The count moves on only after success, so a failed index is tried again by the next call.
uint32_t* ScreenFile::map_buffer(int index) {
    const uint64_t bytes = run_buffer_bytes(width_, height_);
    const uint64_t offset = kRunHeaderBytes + static_cast<uint64_t>(index) * bytes;
    if (bytes > SIZE_MAX) return nullptr; // beyond a 32-bit address space
    // Growing the file gives zero-filled pixels.
    if (!file_->grow(offset + bytes)) return nullptr;
    void* p = file_->map(offset, static_cast<size_t>(bytes));
    if (!p) return nullptr;
    auto* pixels = static_cast<uint32_t*>(p);
    Mappings& all = mappings();
    std::lock_guard lock(all.m);
    all.by_address[pixels] = Mapping{id_, index, static_cast<size_t>(bytes)};
    buffers_ = index + 1;
    return pixels;
}

// The closed mark must be stored while the header is still mapped. Only buffer 0 is released here;
// pages handed out by page() stay mapped until their holder calls release_page.
ScreenFile::~ScreenFile() {
    if (header_) {
        __atomic_store_n(&header_of(header_)->closed, 1u, __ATOMIC_RELEASE);
        os::shared_unmap(header_, kRunHeaderBytes);
    }
    if (own_) release_page(own_);
}

// Buffer 0 belongs to the screen itself, so at most kRunMaxBuffers - 1 pages are given out.
// Releasing one does not free its index.
Window::PagePixels ScreenFile::page() {
    if (buffers_ >= kRunMaxBuffers) return {};
    uint32_t* p = map_buffer(buffers_);
    if (!p) return {};
    return Window::PagePixels{p, release_page};
}

// Only a buffer of this very screen is accepted, since an index means nothing in another screen's
// file. The release store publishes the pixels written before it to a reader that loads the index
// with acquire.
bool ScreenFile::show(const uint32_t* pixels) {
    int index = -1;
    {
        Mappings& all = mappings();
        std::lock_guard lock(all.m);
        auto it = all.by_address.find(pixels);
        if (it != all.by_address.end() && it->second.owner == id_) index = it->second.index;
    }
    if (index < 0) return false;
    __atomic_store_n(&header_of(header_)->shown, index, __ATOMIC_RELEASE);
    return true;
}

// Index 0 is the buffer that open() mapped as own_.
void ScreenFile::show_own() {
    __atomic_store_n(&header_of(header_)->shown, 0, __ATOMIC_RELEASE);
}

} // namespace tw::backend::run
