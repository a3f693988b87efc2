// An X server of a test's own (Xvfb), for what the shared display cannot
// show: other depths, a server that resets when its last client leaves, a
// server that goes away.
#pragma once

#include "child.h"

#include <memory>
#include <string>
#include <vector>

namespace e2e {

class OwnServer {
  public:
    // Xvfb with one screen `size_depth` ("640x480x16"); `resets` leaves out
    // -noreset, so the server resets whenever its last client leaves;
    // `extra` are further Xvfb options. Null when it does not start.
    static std::unique_ptr<OwnServer> start(const std::string& size_depth, bool resets = false,
                                            const std::vector<std::string>& extra = {});
    // Its display name (":N").
    const std::string& display() const { return display_; }
    // Ends the server and waits for it.
    void stop();
    // Starts `argv` with DISPLAY set to this server.
    std::unique_ptr<Child> spawn(const std::vector<std::string>& argv, bool with_stderr = true);

  private:
    std::unique_ptr<Child> server_;
    std::string display_;
};

// Starts `argv` with DISPLAY set to `display`.
std::unique_ptr<Child> spawn_on(const std::string& display, const std::vector<std::string>& argv,
                                bool with_stderr = true);

} // namespace e2e
