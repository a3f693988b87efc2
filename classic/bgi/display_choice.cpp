/*
 * Gathers the Turbo C and Windows signs of a program's sources, then settles on one display and
 * the line that reports it. An explicit option beats the signs, and one Windows sign outweighs any
 * number of Turbo C ones. The signs come from the scanned facts, apart from one added here for
 * file names.
 */
#include "display_choice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace bgi {

namespace {

// A file name in capitals (SHAPES.C, BRESEN.CPP), as DOS kept them.
bool upper_case_name(const std::string& path) {
    // Only the last part of the path counts: src/SHAPES.C passes, SRC/shapes.c does not. A name
    // without letters, such as 123, does not pass either.
    const std::string name = std::filesystem::path(path).filename().string();
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const auto lower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    return std::any_of(name.begin(), name.end(), letter) &&
           std::none_of(name.begin(), name.end(), lower);
}

void add(std::vector<std::string>* signs, const std::string& sign) {
    if (std::find(signs->begin(), signs->end(), sign) == signs->end()) signs->push_back(sign);
}

// Whether the program includes graphics.h (or another library's name for it).
bool includes_graphics(const std::vector<const SourceFacts*>& facts) {
    for (const SourceFacts* f : facts)
        for (const Include& inc : f->includes) {
            std::string l = inc.name;
            for (char& c : l)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Part of a name is enough, so GRAPHICS.H and winbgim.h both count.
            if (l.find("graph") != std::string::npos || l.find("bgi") != std::string::npos)
                return true;
        }
    return false;
}

std::string joined(const std::vector<std::string>& signs) {
    std::string s;
    // The message names at most four signs, the first ones found.
    for (size_t i = 0; i < signs.size() && i < 4; ++i)
        s += (i ? ", " : "") + signs[i];
    return s;
}

} // namespace

DisplayChoice choose_display(const std::vector<std::string>& paths,
                             const std::vector<const SourceFacts*>& facts, Display option) {
    std::vector<std::string> dos, windows;
    for (size_t i = 0; i < facts.size(); ++i) {
        for (const std::string& s : facts[i]->dos_signs)
            add(&dos, s);
        for (const std::string& s : facts[i]->windows_signs)
            add(&windows, s);
        // Paths and facts share an index; the bound allows fewer paths than facts.
        if (i < paths.size() && upper_case_name(paths[i])) add(&dos, "an upper-case file name");
    }
    DisplayChoice c;
    if (!includes_graphics(facts) && option == Display::Unchosen) {
        c.display = dos.empty() || !windows.empty() ? Display::Windows : Display::Dos;
        return c; // a program without graphics is told nothing
    }
    // A display asked for by option is reported even for a program without graphics.
    if (option != Display::Unchosen) {
        c.display = option;
        c.line = option == Display::Dos ? "bgi: DOS display (--dos)"
                                        : "bgi: Windows display (--windows)";
        return c;
    }
    // The display keeps its default, Windows, here and in the last branch.
    if (!windows.empty()) {
        c.line = "bgi: Windows display (written for the Windows library: " + joined(windows) +
                 "); --dos to change";
    } else if (!dos.empty()) {
        c.display = Display::Dos;
        c.line = "bgi: DOS display (written for Turbo C: " + joined(dos) + "); --windows to change";
    } else {
        c.line = "bgi: Windows display (no sign of Turbo C); --dos to change";
    }
    return c;
}

} // namespace bgi
