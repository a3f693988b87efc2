// bgi web: what the library's browser build gives a program (the file
// bgi-web.txt of its build folder), and the site folder made of a built
// program and the page around it.
#pragma once

#include <string>
#include <vector>

namespace bgi {

struct WebBuild {
    std::vector<std::string> compile; // flags of every compile
    std::vector<std::string> link;    // flags and libraries of the link
    std::string page_dir;             // index.html, start.js, isolation.js
    std::string fonts_dir;            // tarnwick-fonts.data, .js, .txt; empty: none
};

// Reads bgi-web.txt: lines "compile FLAG", "link FLAG", "page FOLDER" and
// "fonts FOLDER".
// False, with the reason, when it is missing or malformed.
bool read_web_build(const std::string& file, WebBuild* out, std::string* error);

// Workers to start with: one for main, one for the thread that joins ended
// threads, one per window the sources open and one per thread they start
// (at least 3, at most 8; more start as needed).
int thread_pool_size(const std::vector<std::string>& texts);

// Copies the program `stem` (stem.js, .wasm, .worker.js, .data when there)
// from `built`, the page from `page_dir` and the fonts from `fonts_dir`
// (none when empty) into `site`, made when missing. False with the reason
// on failure.
bool make_site(const std::string& built, const std::string& stem, const std::string& title,
               const std::string& page_dir, const std::string& fonts_dir, const std::string& site,
               std::string* error);

} // namespace bgi
