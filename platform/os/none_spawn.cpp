// Systems that cannot start other programs.
#include "os/spawn.h"

namespace tw::os {

// Empty, but it completes the type for the members below that own a State; `start` never makes a
// Child here.
struct Child::State {};

std::unique_ptr<Child> Child::start(const std::vector<std::string>&) {
    return nullptr;
}

Child::Child(std::unique_ptr<State> s) : state_(std::move(s)) {}

Child::~Child() = default;

bool Child::read(std::string&, int) {
    return false;
}

bool Child::finish() {
    return false;
}

bool on_path(const char*) {
    return false;
}

} // namespace tw::os
