// MessageBoxA: caption and text always go to stderr; the test controls'
// observer may answer the box; otherwise the backend shows it (headless: OK
// at once).
#include "user/message_box.h"

#include "user/backend_choice.h"

#include "tw/user.h"

#include <atomic>
#include <cstdio>

namespace tw::user {

namespace {

std::atomic<MessageBoxObserver> observer{nullptr};

} // namespace

void set_message_box_observer(MessageBoxObserver o) {
    observer.store(o);
}

} // namespace tw::user

int WINAPI tw::MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    const char* t = text ? text : "";
    const char* c = caption ? caption : "Error";
    std::fprintf(stderr, "%s: %s\n", c, t);
    std::fflush(stderr);
    int answer = 0;
    if (tw::user::MessageBoxObserver o = tw::user::observer.load())
        if (o(c, t, &answer)) return answer;
    return tw::backend::current().message_box(owner, t, c, type);
}
