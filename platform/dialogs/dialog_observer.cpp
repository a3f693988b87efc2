/*
 * Holds one process-wide observer and offers it each dialog passed to dialog_asked, which collects
 * the reply through the take_choice callback.
 */
#include "dialogs/dialog_observer.h"

#include <atomic>

namespace tw::dialogs {

namespace {

std::atomic<DialogObserver> observer{nullptr};

// The observer's choice; an answer never handed one is a cancel.
void take_choice(void* to, const char* text) {
    auto* a = static_cast<Answer*>(to);
    a->cancel = false;
    a->text = text ? text : "";
}

} // namespace

void set_dialog_observer(DialogObserver o) {
    observer.store(o);
}

std::optional<Answer> dialog_asked(Kind kind, DWORD flags, const std::string& filter,
                                   const std::string& printer) {
    // Loaded once, so the null test and the call use the same pointer even if another thread
    // replaces it.
    DialogObserver o = observer.load();
    if (!o) return std::nullopt;
    // Borrows the callers' strings, so it holds only during this call.
    const BGI__AskedDialog asked = {static_cast<int>(kind), static_cast<unsigned>(flags),
                                    filter.c_str(), printer.c_str()};
    Answer a;
    a.cancel = true;
    if (!o(&asked, take_choice, &a)) return std::nullopt;
    return a;
}

} // namespace tw::dialogs
