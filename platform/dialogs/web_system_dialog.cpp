// In a web page the system's file dialogs are the browser's: its file picker
// for opening, a download of the written file for saving.
#include "dialogs/filter_list.h"
#include "dialogs/page_files.h"
#include "dialogs/system_dialog.h"

#include <emscripten/threading.h>

#include <atomic>
#include <cstring>
#include <vector>

namespace tw::dialogs {

namespace {

std::string base_name(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool system_file_dialogs() {
    return !emscripten_is_main_browser_thread(); // the page's thread never waits
}

std::optional<std::string> ask_system_file(const SystemFileQuestion& q) {
    std::vector<char> name(4096, 0);
    alignas(4) std::atomic<int32_t> answer{0};
    auto* at = reinterpret_cast<int32_t*>(&answer);
    if (q.save) {
        std::string initial = base_name(q.initial);
        if (initial.empty()) initial = "untitled";
        if (!q.default_extension.empty() && initial.find('.') == std::string::npos)
            initial += "." + q.default_extension;
        tw_page_save_file(q.title.c_str(), initial.c_str(), name.data(),
                          static_cast<int>(name.size()), at);
    } else {
        tw_page_pick_file(
            q.title.c_str(),
            accept_list(parse_filters(q.filters.empty() ? nullptr : q.filters.c_str())).c_str(),
            name.data(), static_cast<int>(name.size()), at);
    }
    int32_t id;
    while ((id = answer.load()) == 0)
        emscripten_futex_wait(&answer, 0, 1000);
    if (id != 1 || !name[0]) return std::nullopt;
    return std::string(name.data());
}

} // namespace tw::dialogs
