// Finding an installed face file for the face name a program asks for.
#pragma once

#include <optional>
#include <string>

namespace tw::text {

struct FaceFile {
    std::string path;
    int index = 0;
    bool operator==(const FaceFile&) const = default;
};

// The installed family a requested face name stands for: the substitution
// table first (names of the classic system faces to metric-compatible Debian
// fonts), then the name itself when it is installed, then a generic family
// chosen by the pitch and family bits.
std::string substitute_family(const std::string& name, unsigned pitch_family);

// The face file the font list chooses for `name` at `weight` (FW_*), upright or
// italic. Empty only when no font is installed at all. Cached.
std::optional<FaceFile> match_face(const std::string& name, int weight, bool italic,
                                   unsigned pitch_family);

// True once the font list has been started (the first face looked up).
bool fontconfig_started();

} // namespace tw::text
