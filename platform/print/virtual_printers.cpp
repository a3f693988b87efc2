// Virtual printers and the jobs they kept, behind the test controls.
#include "print/virtual_printers.h"

#include "kernel/text_copy.h"

#include "tw/test_hooks.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace tw::print {

namespace {

// Holds virtual printers and copies of the jobs kept for them, and lets the test controls read
// those jobs back by index. keep_virtual_job appends, so a job's index is its place in the order
// of arrival, and the readers walk from job to page to item with zero-based indexes. Each public
// call takes the one mutex for its access to the lists, and results are copied out before it is
// released.
struct State {
    std::mutex m;
    std::vector<Device> printers;
    std::vector<Job> jobs;
};

// Created on first use and never destroyed, so calls during program exit still find a live mutex.
State& state() {
    static auto* s = new State;
    return *s;
}

// The caller must hold the mutex and finish with the pointer before releasing it, since it leads
// into s.jobs. Negative indexes are rejected before the cast, which would turn them into huge
// sizes.
const Item* item_at(const State& s, int job, int page, int index) {
    if (job < 0 || static_cast<size_t>(job) >= s.jobs.size()) return nullptr;
    const Job& j = s.jobs[static_cast<size_t>(job)];
    if (page < 0 || static_cast<size_t>(page) >= j.pages.size()) return nullptr;
    const Page& p = j.pages[static_cast<size_t>(page)];
    if (index < 0 || static_cast<size_t>(index) >= p.items.size()) return nullptr;
    return &p.items[static_cast<size_t>(index)];
}

} // namespace

std::vector<std::string> virtual_printer_names() {
    State& s = state();
    std::lock_guard lock(s.m);
    std::vector<std::string> names;
    for (const Device& d : s.printers)
        names.push_back(d.name);
    return names;
}

std::optional<Device> virtual_printer(const std::string& name) {
    State& s = state();
    std::lock_guard lock(s.m);
    for (const Device& d : s.printers)
        if (d.name == name) return d;
    return std::nullopt;
}

void keep_virtual_job(const Job& job) {
    State& s = state();
    std::lock_guard lock(s.m);
    s.jobs.push_back(job);
}

} // namespace tw::print

using namespace tw::print;
using tw::kernel::copy_text;

namespace tw::testctl {

int add_virtual_printer(const char* name, int dpi_x, int dpi_y, unsigned flags,
                        const char* pdf_path) {
    // The upper limit also keeps pixel sizes small: Letter's width at 10000 dpi is 85000 pixels,
    // well within an int.
    if (!name || !*name || dpi_x <= 0 || dpi_y <= 0 || dpi_x > 10000 || dpi_y > 10000) return 0;
    Device d;
    d.name = name;
    d.is_virtual = true;
    d.dpi_x = dpi_x;
    d.dpi_y = dpi_y;
    d.bitblt = (flags & TWTEST_PRINTER_NO_BITBLT) == 0;
    if (pdf_path) d.pdf_path = pdf_path;
    State& s = state();
    std::lock_guard lock(s.m);
    // Names stay unique, so the lookup by name has one match. Adding a known name again replaces
    // its settings and moves it to the end of the list.
    s.printers.erase(std::remove_if(s.printers.begin(), s.printers.end(),
                                    [&](const Device& p) { return p.name == d.name; }),
                     s.printers.end());
    s.printers.push_back(d);
    return 1;
}

void remove_virtual_printers(void) {
    State& s = state();
    std::lock_guard lock(s.m);
    s.printers.clear();
    // Jobs go with the printers, so the next job kept has index 0 again.
    s.jobs.clear();
}

int printed_job_count(void) {
    State& s = state();
    std::lock_guard lock(s.m);
    return static_cast<int>(s.jobs.size());
}

int printed_job(int job, char* printer, size_t printer_size, char* document, size_t document_size,
                int* pages) {
    State& s = state();
    std::lock_guard lock(s.m);
    if (job < 0 || static_cast<size_t>(job) >= s.jobs.size()) return 0;
    const Job& j = s.jobs[static_cast<size_t>(job)];
    copy_text(printer, printer_size, j.printer);
    copy_text(document, document_size, j.document);
    // The page count is optional; a null pointer skips it.
    if (pages) *pages = static_cast<int>(j.pages.size());
    return 1;
}

int printed_item_count(int job, int page) {
    State& s = state();
    std::lock_guard lock(s.m);
    if (job < 0 || static_cast<size_t>(job) >= s.jobs.size()) return 0;
    const Job& j = s.jobs[static_cast<size_t>(job)];
    // A result of 0 can mean a bad index as well as a page without items.
    if (page < 0 || static_cast<size_t>(page) >= j.pages.size()) return 0;
    return static_cast<int>(j.pages[static_cast<size_t>(page)].items.size());
}

int printed_item_get(int job, int page, int index, twtest_printed_item* out) {
    State& s = state();
    std::lock_guard lock(s.m);
    const Item* it = item_at(s, job, page, index);
    if (!it || !out) return 0;
    out->kind = it->kind == Item::Text ? TWTEST_PRINTED_TEXT : TWTEST_PRINTED_PICTURE;
    out->x = it->x;
    out->y = it->y;
    out->width = it->width;
    out->height = it->height;
    out->source_width = it->source_width;
    out->source_height = it->source_height;
    // Bounded by the record's own text array. Pixels are not part of the record and are fetched
    // with printed_pixels.
    copy_text(out->text, sizeof out->text, it->text);
    return 1;
}

int printed_pixels(int job, int page, int index, uint32_t* pixels, size_t capacity) {
    State& s = state();
    std::lock_guard lock(s.m);
    const Item* it = item_at(s, job, page, index);
    // The capacity counts pixels, not bytes: a picture with a 20 by 10 source needs 200. A smaller
    // buffer gets nothing, not a partial copy.
    if (!it || it->kind != Item::Picture || !pixels || capacity < it->pixels.size()) return 0;
    std::copy(it->pixels.begin(), it->pixels.end(), pixels);
    return 1;
}

} // namespace tw::testctl
