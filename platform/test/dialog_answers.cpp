// What the common dialogs were asked, and the answers queued for them:
// file answers for open and save dialogs, printer answers for print ones.
#include "hooks.h"

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using tw::testctl::copy_text;

struct Entry {
    int kind;
    unsigned flags;
    std::string filter, printer;
};

// An answer: the text chosen, or nullopt for cancel.
using Answer = std::optional<std::string>;

// The mutex guards the log and both queues, and each access below holds it.
struct State {
    std::mutex m;
    std::vector<Entry> log;
    std::deque<Answer> file_answers, print_answers;
};

// Made on first use, because registering the observer needs nothing from it yet a dialog may come
// early; never destroyed, so calls during static destruction still find it.
State& state() {
    static auto* s = new State;
    return *s;
}

// Logs the dialog whether or not an answer waits. Returns 0 when the queue is empty, and 1 when an
// answer was taken; a queued cancel also returns 1, but without calling the sink.
int asked(const BGI__AskedDialog* d, BGI__TextSink answer, void* to) {
    Answer a;
    {
        State& s = state();
        std::lock_guard lock(s.m);
        s.log.push_back(
            {d->kind, d->flags, d->filter ? d->filter : "", d->printer ? d->printer : ""});
        std::deque<Answer>& q = d->kind == TWTEST_PRINT_DIALOG ? s.print_answers : s.file_answers;
        if (q.empty()) return 0;
        a = q.front();
        q.pop_front();
    }
    // The lock is released by now, so a sink that calls back into these functions cannot deadlock
    // on the mutex.
    if (a) answer(to, a->c_str());
    return 1;
}

// Every dialog is logged from the start.
[[maybe_unused]] const bool observing = (tw::testctl::dialog_hooks().observe_dialogs(asked), true);

// Null means cancel, while an empty string is still an answer.
Answer answer_of(const char* text) {
    return text ? Answer(text) : std::nullopt;
}

} // namespace

extern "C" {

void twtest_answer_next_file_dialog(const char* path) {
    State& s = state();
    std::lock_guard lock(s.m);
    s.file_answers.push_back(answer_of(path));
}

void twtest_answer_next_print_dialog(const char* printer) {
    State& s = state();
    std::lock_guard lock(s.m);
    s.print_answers.push_back(answer_of(printer));
}

void twtest_use_own_dialogs(int on) {
    tw::testctl::dialog_hooks().use_own_dialogs(on);
}

int twtest_dialog_count(void) {
    State& s = state();
    std::lock_guard lock(s.m);
    return static_cast<int>(s.log.size());
}

// Index 0 is the oldest dialog since the last reset. On a bad index or a null out it returns 0 and
// writes nothing.
int twtest_dialog_get(int index, twtest_dialog* out) {
    State& s = state();
    std::lock_guard lock(s.m);
    if (!out || index < 0 || static_cast<size_t>(index) >= s.log.size()) return 0;
    const Entry& e = s.log[static_cast<size_t>(index)];
    out->kind = e.kind;
    out->flags = e.flags;
    copy_text(out->filter, sizeof out->filter, e.filter);
    copy_text(out->printer, sizeof out->printer, e.printer);
    return 1;
}

// Drops unused answers along with the log, so none reaches a later dialog; the choice made by
// twtest_use_own_dialogs is not touched here.
void twtest_dialog_reset(void) {
    State& s = state();
    std::lock_guard lock(s.m);
    s.log.clear();
    s.file_answers.clear();
    s.print_answers.clear();
}

} // extern "C"
