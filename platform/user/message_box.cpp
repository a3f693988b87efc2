// MessageBoxA: caption and text always go to stderr; the test controls may
// answer the box; otherwise the backend shows it (headless: OK at once).
#include "user/message_box.h"

#include "user/backend_choice.h"

#include "tw/user.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace tw::user {

namespace {

struct State {
    std::mutex m;
    MessageBoxLog log;
    std::deque<int> answers;
};

State& state() {
    static auto* s = new State;
    return *s;
}

} // namespace

MessageBoxLog message_box_log() {
    State& s = state();
    std::lock_guard lock(s.m);
    return s.log;
}

void answer_next_message_box(int answer) {
    State& s = state();
    std::lock_guard lock(s.m);
    s.answers.push_back(answer);
}

} // namespace tw::user

using namespace tw::user;

int WINAPI tw::MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    const char* t = text ? text : "";
    const char* c = caption ? caption : "Error";
    std::fprintf(stderr, "%s: %s\n", c, t);
    std::fflush(stderr);
    State& s = state();
    {
        std::lock_guard lock(s.m);
        ++s.log.count;
        s.log.caption = c;
        s.log.text = t;
        if (!s.answers.empty()) {
            int answer = s.answers.front();
            s.answers.pop_front();
            return answer;
        }
    }
    return tw::backend::current().message_box(owner, t, c, type);
}
