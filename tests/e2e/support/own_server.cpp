/*
 * Runs a private Xvfb as a child process and starts programs against it. The server reports its
 * display number on its output, and that number becomes the DISPLAY value given to each program.
 */
#include "own_server.h"

#include <signal.h>

#include <cstdlib>

namespace e2e {

std::unique_ptr<OwnServer> OwnServer::start(const std::string& size_depth, bool resets,
                                            const std::vector<std::string>& extra) {
    // With -displayfd 1 the server picks a free display number and writes it to its standard
    // output, the pipe read below.
    std::vector<std::string> argv = {"Xvfb", "-displayfd", "1",         "-screen",
                                     "0",    size_depth,   "-nolisten", "tcp"};
    if (!resets) argv.push_back("-noreset");
    argv.insert(argv.end(), extra.begin(), extra.end());
    auto server = Child::spawn(argv);
    if (!server) return nullptr;
    auto number = server->read_line(10000);
    if (!number || number->empty()) return nullptr;
    std::unique_ptr<OwnServer> s(new OwnServer);
    s->server_ = std::move(server);
    s->display_ = ":" + *number;
    return s;
}

void OwnServer::stop() {
    if (!server_) return;
    server_->signal(SIGTERM);
    // After a SIGKILL the reset below still reaps the process, through Child's destructor.
    if (!server_->wait(5000)) server_->signal(SIGKILL);
    server_.reset();
}

std::unique_ptr<Child> OwnServer::spawn(const std::vector<std::string>& argv, bool with_stderr) {
    return spawn_on(display_, argv, with_stderr);
}

std::unique_ptr<Child> spawn_on(const std::string& display, const std::vector<std::string>& argv,
                                bool with_stderr) {
    const char* saved = std::getenv("DISPLAY");
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::string before = saved ? saved : "";
    setenv("DISPLAY", display.c_str(), 1);
    auto child = Child::spawn(argv, with_stderr);
    if (saved)
        setenv("DISPLAY", before.c_str(), 1);
    else
        unsetenv("DISPLAY");
    return child;
}

} // namespace e2e
