// Message boxes shown so far, and the answers queued for the next ones.
#include "hooks.h"

#include <deque>
#include <mutex>
#include <string>

namespace {

// Records message boxes as they are shown and answers them from a queue. The library calls shown,
// which counts the box, keeps its two strings and takes the front answer; the twtest_ functions
// read that record or extend the queue. Both sides share one State under its mutex.
struct State {
    std::mutex m;
    int count = 0;
    std::string caption, text;
    std::deque<int> answers;
};

State& state() {
    static auto* s = new State;
    return *s;
}

int shown(const char* caption, const char* text, int* answer) {
    State& s = state();
    std::lock_guard lock(s.m);
    ++s.count;
    s.caption = caption;
    s.text = text;
    // With nothing queued, *answer stays untouched, though the box is still counted.
    if (s.answers.empty()) return 0;
    *answer = s.answers.front();
    s.answers.pop_front();
    return 1;
}

// Every box is seen from the start.
[[maybe_unused]] const bool observing =
    (tw::testctl::window_hooks().observe_message_boxes(shown), true);

} // namespace

extern "C" {

int twtest_message_box_count(void) {
    State& s = state();
    std::lock_guard lock(s.m);
    return s.count;
}

const char* twtest_message_box_last_caption(void) {
    // One copy per calling thread: the pointer stays good after the lock is released, until that
    // thread asks again.
    thread_local std::string caption;
    State& s = state();
    std::lock_guard lock(s.m);
    caption = s.caption;
    return caption.c_str();
}

const char* twtest_message_box_last_text(void) {
    thread_local std::string text;
    State& s = state();
    std::lock_guard lock(s.m);
    text = s.text;
    return text.c_str();
}

void twtest_answer_next_message_box(int answer) {
    State& s = state();
    std::lock_guard lock(s.m);
    s.answers.push_back(answer);
}

} // extern "C"
