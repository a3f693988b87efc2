/*
 * Prepares a program's web folder: read_web_build parses the compile and link entries and the page
 * and font folders, thread_pool_size estimates how many threads the sources need, and make_site
 * fills in the page template and copies the built files beside it. The three share no state, so
 * their results pass through the caller. read_web_build and make_site report failure as false with
 * the reason in *error, and by then *out or the site may be partly filled.
 */
#include "web_site.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace bgi {

namespace {

// This searches the raw text, so a match in a comment or inside a longer name counts too:
// _beginthreadex counts as _beginthread.
size_t count(const std::string& text, const std::string& word) {
    size_t n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

std::string html_text(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// The search resumes after the inserted text, so a replacement that holds the placeholder isn't
// expanded again. from must not be empty: it would match at every position and the loop wouldn't
// end.
void replace_all(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

} // namespace

bool read_web_build(const std::string& file, WebBuild* out, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        *error = "the library's browser build is missing (no " + file +
                 "): build it with cmake --preset web && cmake --build --preset web";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        // Only the first space splits, so a value keeps its later spaces and one line gives one
        // entry. compile and link entries pile up in file order; for page and fonts the last line
        // wins.
        const size_t sp = line.find(' ');
        const std::string key = line.substr(0, sp);
        const std::string value = sp == std::string::npos ? "" : line.substr(sp + 1);
        if (key == "compile" && !value.empty())
            out->compile.push_back(value);
        else if (key == "link" && !value.empty())
            out->link.push_back(value);
        else if (key == "page" && !value.empty())
            out->page_dir = value;
        else if (key == "fonts" && !value.empty())
            out->fonts_dir = value;
        else {
            *error = file + ":" + std::to_string(number) + ": not understood: " + line;
            return false;
        }
    }
    if (out->page_dir.empty()) {
        *error = file + " names no page folder";
        return false;
    }
    return true;
}

int thread_pool_size(const std::vector<std::string>& texts) {
    size_t windows = 0, threads = 0;
    for (const std::string& t : texts) {
        windows += count(t, "initwindow") + count(t, "initgraph");
        threads += count(t, "CreateThread") + count(t, "_beginthread") +
                   count(t, "pthread_create") + count(t, "std::thread");
    }
    // main, the thread that joins ended threads (started with the first
    // window's), a window's and every thread's.
    const size_t n = 2 + std::max<size_t>(windows, 1) + threads;
    // One initwindow and two std::thread give 2 + 1 + 2 = 5. No match at all still gives 3, and
    // ten threads with one window, 13, are cut to 8.
    return static_cast<int>(std::clamp<size_t>(n, 3, 8));
}

bool make_site(const std::string& built, const std::string& stem, const std::string& title,
               const std::string& page_dir, const std::string& fonts_dir, const std::string& site,
               std::string* error) {
    std::error_code ec;
    if (fs::exists(site, ec) && !fs::is_directory(site, ec)) {
        *error = "cannot write the site to " + site + ": it is a file";
        return false;
    }
    fs::create_directories(site, ec);
    if (!fs::is_directory(site, ec)) {
        *error = "cannot make the folder " + site;
        return false;
    }
    // The page is read before anything is copied, so a missing template leaves the files of an
    // earlier site as they were.
    std::ifstream in(page_dir + "/index.html", std::ios::binary);
    if (!in) {
        *error = "the page is missing (" + page_dir + "/index.html)";
        return false;
    }
    std::stringstream page;
    page << in.rdbuf();
    std::string html = page.str();
    replace_all(html, "@TITLE@", html_text(title));
    replace_all(html, "@PROGRAM@", html_text(stem));
    std::vector<std::pair<fs::path, fs::path>> copies;
    for (const char* ext : {".js", ".wasm", ".worker.js", ".data"}) {
        const fs::path from = fs::path(built) / (stem + ext);
        // Which of these exist depends on the build, so absent ones are passed over.
        if (fs::exists(from, ec)) copies.emplace_back(from, fs::path(site) / (stem + ext));
    }
    // A site without an older build's files.
    if (!fs::exists(fs::path(built) / (stem + ".data"), ec))
        fs::remove(fs::path(site) / (stem + ".data"), ec);
    for (const char* name : {"start.js", "isolation.js"})
        copies.emplace_back(fs::path(page_dir) / name, fs::path(site) / name);
    if (!fonts_dir.empty())
        for (const char* name :
             {"tarnwick-fonts.data", "tarnwick-fonts.js", "tarnwick-fonts.txt"}) {
            // Checked ahead of the first copy, so that the message can say how to build the fonts.
            if (!fs::exists(fs::path(fonts_dir) / name, ec)) {
                *error = "the fonts of the browser build are missing (" + fonts_dir + "/" + name +
                         "): build them with cmake --build <the browser build's folder> --target "
                         "tw_web_fonts";
                return false;
            }
            copies.emplace_back(fs::path(fonts_dir) / name, fs::path(site) / name);
        }
    for (const auto& [from, to] : copies) {
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            *error = "cannot write " + to.string() + ": " + ec.message();
            return false;
        }
    }
    std::ofstream out(fs::path(site) / "index.html", std::ios::binary);
    out << html;
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in the test below.
    out.close();
    if (!out) {
        *error = "cannot write " + (fs::path(site) / "index.html").string();
        return false;
    }
    return true;
}

} // namespace bgi
