// The options of `bgi run --headless`.
#include "headless_input.h"
#include "headless_run.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace bgi {

namespace {

// The whole string has to be one number: strtod must stop at the terminator, so "2s" is refused.
// strtod also reads "inf" and "nan", which the isfinite test turns away. The upper limit is one
// day, 86400 seconds, and *out is written only on success.
bool seconds(const std::string& s, double* out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (*end || !std::isfinite(v) || v < 0 || v > 24 * 3600) return false;
    *out = v;
    return true;
}

bool shot(const std::string& text, Shot* s, std::string* error) {
    // The first colon splits the text, so the file name may hold colons itself: "1.5:a:b.png"
    // gives 1.5 and "a:b.png".
    const size_t colon = text.find(':');
    const std::string when = text.substr(0, colon);
    // For "end" the shot keeps its default time of -1. seconds lets no value below zero through,
    // so a given time cannot be mistaken for the end.
    if (colon == std::string::npos || colon + 1 == text.size() ||
        (when != "end" && !seconds(when, &s->at))) {
        *error = "--shot: '" + text + "' is not SECONDS:FILE.png or end:FILE.png";
        return false;
    }
    s->file = text.substr(colon + 1);
    return true;
}

bool compare(const std::string& text, Shot* s, std::string* error) {
    // The last comma splits here: "a,b.png,5" has the reference "a,b.png". A reference with a
    // comma in its own name therefore needs a tolerance after it.
    const size_t comma = text.rfind(',');
    s->reference = text.substr(0, comma);
    if (comma != std::string::npos) {
        std::string t = text.substr(comma + 1);
        const bool percent = !t.empty() && t.back() == '%';
        if (percent) t.pop_back();
        char* end = nullptr;
        const double v = std::strtod(t.c_str(), &end);
        if (t.empty() || *end || !std::isfinite(v) || v < 0 || (percent && v > 100)) {
            *error = "--compare: '" + text + "' is not REF.png, REF.png,PIXELS or REF.png,PERCENT%";
            return false;
        }
        // One of the two is set, and a tolerance_percent left at -1 tells run_headless to use the
        // pixel count. The cap of 1e18 keeps the cast within uint64_t, as converting a larger
        // double is undefined; "2.9" becomes 2.
        if (percent)
            s->tolerance_percent = v;
        else
            s->tolerance = static_cast<uint64_t>(std::min(v, 1e18));
    }
    if (!std::filesystem::is_regular_file(s->reference)) {
        *error = "--compare: " + s->reference + ": no such file";
        return false;
    }
    return true;
}

} // namespace

bool take_headless_options(std::vector<std::string>* args, HeadlessOptions* o, std::string* error) {
    std::vector<std::string> rest;
    bool timeout_given = false;
    size_t i = 0;
    for (; i < args->size(); ++i) {
        // args stays unchanged until the loop is over, so these references hold, and after a
        // failure the caller still has its words as they were.
        const std::string& a = (*args)[i];
        if (a == "--") break;
        const bool takes_value = a == "--keys" || a == "--click" || a == "--move" ||
                                 a == "--stdin" || a == "--shot" || a == "--timeout" ||
                                 a == "--compare";
        if (a == "--headless") {
            o->on = true;
            continue;
        }
        if (!takes_value) {
            rest.push_back(a);
            continue;
        }
        if (i + 1 >= args->size()) {
            *error = a + " needs a value";
            return false;
        }
        const std::string& v = (*args)[++i];
        bool ok = true;
        if (a == "--keys") {
            ok = parse_keys(v, &o->input, error);
        } else if (a == "--click") {
            ok = parse_click(v, &o->input, error);
        } else if (a == "--move") {
            ok = parse_move(v, &o->input, error);
        } else if (a == "--stdin") {
            o->stdin_file = v;
            if (!std::filesystem::is_regular_file(v)) {
                *error = "--stdin: " + v + ": no such file";
                ok = false;
            }
        } else if (a == "--shot") {
            o->shots.emplace_back();
            ok = shot(v, &o->shots.back(), error);
        } else if (a == "--timeout") {
            timeout_given = true;
            if (!seconds(v, &o->timeout) || o->timeout <= 0) {
                *error = "--timeout: '" + v + "' is not a number of seconds";
                ok = false;
            }
        } else if (o->shots.empty() || !o->shots.back().reference.empty()) {
            *error = "--compare follows the --shot it compares";
            ok = false;
        } else {
            ok = compare(v, &o->shots.back(), error);
        }
        if (!ok) return false;
    }
    // The timeout has a default, so its value cannot show whether the option was given; hence the
    // flag.
    const bool used =
        !o->input.empty() || !o->stdin_file.empty() || !o->shots.empty() || timeout_given;
    if (used && !o->on) {
        *error = "--keys, --click, --move, --stdin, --shot, --timeout and --compare go with "
                 "--headless";
        return false;
    }
    // The "--" itself and what follows are kept, so a "--keys" meant for the program reaches it.
    // Without "--", i equals the size and nothing is added.
    rest.insert(rest.end(), args->begin() + static_cast<long>(i), args->end());
    *args = std::move(rest);
    return true;
}

} // namespace bgi
