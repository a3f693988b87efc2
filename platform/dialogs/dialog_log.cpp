// The dialog log and queued answers behind the test controls.
#include "dialogs/dialog_log.h"
#include "kernel/text_copy.h"

#include "tw/test_hooks.h"
#include "tw/dialogs.h"

#include <cstring>
#include <deque>
#include <mutex>
#include <vector>

namespace tw::dialogs {

namespace {

// One asked dialog, appended by log_dialog; its place in the log is the index that dialog_get
// takes.
struct Entry {
    Kind kind;
    DWORD flags;
    std::string filter, printer;
};

// One mutex guards the log and both answer queues, so every function below holds it for as long as
// it touches them.
struct State {
    std::mutex m;
    std::vector<Entry> log;
    std::deque<Answer> file_answers, print_answers;
};

// Created on first use and never deleted, so calls made while the process's static objects are
// destroyed still find a live mutex.
State& state() {
    static auto* s = new State;
    return *s;
}

// Outside State and its lock: a thread sees only the code it set itself, and zero before that.
thread_local DWORD last_error = 0;

// The caller holds the mutex. Answers leave in the order they were queued; the empty test comes
// first because front() on an empty deque is undefined.
std::optional<Answer> take(std::deque<Answer>& q) {
    if (q.empty()) return std::nullopt;
    Answer a = q.front();
    q.pop_front();
    return a;
}

// Null means cancel, while an empty string is a real answer with empty text.
Answer answer_of(const char* text) {
    Answer a;
    a.cancel = text == nullptr;
    if (text) a.text = text;
    return a;
}

} // namespace

void log_dialog(Kind kind, DWORD flags, const std::string& filter, const std::string& printer) {
    State& s = state();
    std::lock_guard lock(s.m);
    s.log.push_back({kind, flags, filter, printer});
}

std::optional<Answer> take_file_answer() {
    State& s = state();
    std::lock_guard lock(s.m);
    return take(s.file_answers);
}

std::optional<Answer> take_print_answer() {
    State& s = state();
    std::lock_guard lock(s.m);
    return take(s.print_answers);
}

void set_error(DWORD code) {
    last_error = code;
}

} // namespace tw::dialogs

using namespace tw::dialogs;
using tw::kernel::copy_text;

DWORD WINAPI tw::CommDlgExtendedError(void) {
    return last_error;
}

namespace tw::testctl {

void answer_next_file_dialog(const char* path) {
    State& s = state();
    std::lock_guard lock(s.m);
    s.file_answers.push_back(answer_of(path));
}

void answer_next_print_dialog(const char* printer) {
    State& s = state();
    std::lock_guard lock(s.m);
    s.print_answers.push_back(answer_of(printer));
}

int dialog_count(void) {
    State& s = state();
    std::lock_guard lock(s.m);
    return static_cast<int>(s.log.size());
}

// The index is tested under the lock, so a dialog_reset on another thread can't empty the log
// between test and copy. On 0, `out` is left untouched.
int dialog_get(int index, twtest_dialog* out) {
    State& s = state();
    std::lock_guard lock(s.m);
    if (!out || index < 0 || static_cast<size_t>(index) >= s.log.size()) return 0;
    const Entry& e = s.log[static_cast<size_t>(index)];
    out->kind = static_cast<int>(e.kind);
    out->flags = e.flags;
    copy_text(out->filter, sizeof out->filter, e.filter);
    copy_text(out->printer, sizeof out->printer, e.printer);
    return 1;
}

// Drops unused answers too, but leaves the threads' error codes alone.
void dialog_reset(void) {
    State& s = state();
    std::lock_guard lock(s.m);
    s.log.clear();
    s.file_answers.clear();
    s.print_answers.clear();
}

} // namespace tw::testctl

extern "C" const BGI__DialogTestHooks* BGI__GetDialogTestHooks(void) {
#define BGI__TEST_HOOK_ENTRY(name) tw::testctl::name,
    // Static, so the returned pointer stays valid after the call.
    static const BGI__DialogTestHooks hooks = {BGI__DIALOG_TEST_CALLS(BGI__TEST_HOOK_ENTRY)};
#undef BGI__TEST_HOOK_ENTRY
    return &hooks;
}
