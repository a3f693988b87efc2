// Virtual printers: the test's print destinations, and the jobs printed on
// them, kept in memory.
#include "hooks.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using tw::testctl::copy_text;
using tw::testctl::dialog_hooks;

// Stands in for real printers: holds the test's printers, hands them to the library and keeps what
// is printed on them for reading back. Adding a printer installs printed as the observer and
// publishes the new list; printed copies a job with its pages and items into State, and the query
// calls find it by indexes counted from 0. One mutex guards both lists. Removing the printers
// drops the jobs as well, so results have to be read before that.
struct Printer {
    std::string name;
    int dpi_x, dpi_y;
    bool bitblt;
    std::optional<std::string> pdf_path;
};

struct Item {
    twtest_printed_item record;
    std::vector<uint32_t> pixels;
};

struct Job {
    std::string printer, document;
    std::vector<std::vector<Item>> pages;
};

struct State {
    std::mutex m;
    std::vector<Printer> printers;
    std::vector<Job> jobs;
};

State& state() {
    static auto* s = new State;
    return *s;
}

// The copy is built before the lock is taken, so the mutex is held just for the append. The
// printer and document names must not be null, as strings are made from them; an item's null text
// becomes an empty one, and null pixels leave its vector empty.
void printed(const BGI__PrintedJob* job) {
    Job j{job->printer, job->document, {}};
    for (size_t p = 0; p < job->page_count; ++p) {
        const BGI__PrintedPage& page = job->pages[p];
        // This reference and the one to the item below point into vectors that may move as they
        // grow, so they are taken anew after each emplace_back.
        std::vector<Item>& items = j.pages.emplace_back();
        for (size_t i = 0; i < page.item_count; ++i) {
            const BGI__PrintedItem& it = page.items[i];
            Item& item = items.emplace_back();
            twtest_printed_item& r = item.record;
            r.kind = it.kind;
            r.x = it.x;
            r.y = it.y;
            r.width = it.width;
            r.height = it.height;
            r.source_width = it.source_width;
            r.source_height = it.source_height;
            copy_text(r.text, sizeof r.text, it.text ? it.text : "");
            if (it.pixels) item.pixels.assign(it.pixels, it.pixels + it.pixel_count);
        }
    }
    State& s = state();
    std::lock_guard lock(s.m);
    s.jobs.push_back(std::move(j));
}

// Hands the library the printers as they now are; called with the lock held.
void publish(const State& s) {
    // The records borrow their strings from s.printers, so the list is built after that vector has
    // changed and while the lock keeps it still. A printer without a PDF path is passed with a
    // null pointer, not an empty string.
    std::vector<BGI__TestPrinter> list;
    for (const Printer& p : s.printers)
        list.push_back({p.name.c_str(), p.dpi_x, p.dpi_y, p.bitblt ? 1 : 0,
                        p.pdf_path ? p.pdf_path->c_str() : nullptr});
    dialog_hooks().set_test_printers(list.data(), list.size());
}

// Null for a job, page or index out of range, negative ones included. The result points into
// s.jobs, so the caller keeps the lock until it has finished copying.
const Item* item_at(const State& s, int job, int page, int index) {
    if (job < 0 || static_cast<size_t>(job) >= s.jobs.size()) return nullptr;
    const Job& j = s.jobs[static_cast<size_t>(job)];
    if (page < 0 || static_cast<size_t>(page) >= j.pages.size()) return nullptr;
    const std::vector<Item>& items = j.pages[static_cast<size_t>(page)];
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
    return &items[static_cast<size_t>(index)];
}

} // namespace

extern "C" {

int twtest_add_virtual_printer(const char* name, int dpi_x, int dpi_y, unsigned flags,
                               const char* pdf_path) {
    // Refused before anything changes; resolutions from 1 to 10000 are taken.
    if (!name || !*name || dpi_x <= 0 || dpi_y <= 0 || dpi_x > 10000 || dpi_y > 10000) return 0;
    Printer p{name, dpi_x, dpi_y, (flags & TWTEST_PRINTER_NO_BITBLT) == 0, std::nullopt};
    if (pdf_path) p.pdf_path = pdf_path;
    // Installed before the list is published, so the observer is in place when the new printer
    // becomes known.
    dialog_hooks().observe_printed_jobs(printed);
    State& s = state();
    std::lock_guard lock(s.m);
    // Names stay unique: adding one again replaces the old entry and moves it to the end. The
    // comparison is exact, so "A" and "a" are two printers.
    s.printers.erase(std::remove_if(s.printers.begin(), s.printers.end(),
                                    [&](const Printer& q) { return q.name == p.name; }),
                     s.printers.end());
    s.printers.push_back(std::move(p));
    publish(s);
    return 1;
}

void twtest_remove_virtual_printers(void) {
    State& s = state();
    std::lock_guard lock(s.m);
    s.printers.clear();
    s.jobs.clear();
    publish(s);
}

void twtest_set_print_server_timeout(int ms) {
    dialog_hooks().set_print_server_timeout(ms);
}

int twtest_printed_job_count(void) {
    State& s = state();
    std::lock_guard lock(s.m);
    return static_cast<int>(s.jobs.size());
}

int twtest_printed_job(int job, char* printer, size_t printer_size, char* document,
                       size_t document_size, int* pages) {
    State& s = state();
    std::lock_guard lock(s.m);
    if (job < 0 || static_cast<size_t>(job) >= s.jobs.size()) return 0;
    const Job& j = s.jobs[static_cast<size_t>(job)];
    // Null buffers are skipped and long names cut: a size of 4 takes "rep" from "report".
    copy_text(printer, printer_size, j.printer);
    copy_text(document, document_size, j.document);
    if (pages) *pages = static_cast<int>(j.pages.size());
    return 1;
}

int twtest_printed_item_count(int job, int page) {
    State& s = state();
    std::lock_guard lock(s.m);
    if (job < 0 || static_cast<size_t>(job) >= s.jobs.size()) return 0;
    const Job& j = s.jobs[static_cast<size_t>(job)];
    if (page < 0 || static_cast<size_t>(page) >= j.pages.size()) return 0;
    return static_cast<int>(j.pages[static_cast<size_t>(page)].size());
}

int twtest_printed_item_get(int job, int page, int index, twtest_printed_item* out) {
    State& s = state();
    std::lock_guard lock(s.m);
    const Item* it = item_at(s, job, page, index);
    if (!it || !out) return 0;
    *out = it->record;
    return 1;
}

int twtest_printed_pixels(int job, int page, int index, uint32_t* pixels, size_t capacity) {
    State& s = state();
    std::lock_guard lock(s.m);
    const Item* it = item_at(s, job, page, index);
    // The whole picture or nothing: with 8 pixels stored, a capacity of 7 returns 0 and writes
    // none.
    if (!it || it->record.kind != TWTEST_PRINTED_PICTURE || !pixels || capacity < it->pixels.size())
        return 0;
    std::copy(it->pixels.begin(), it->pixels.end(), pixels);
    return 1;
}

} // extern "C"
