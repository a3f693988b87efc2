// bgi web --serve: the files of a program's site over HTTP on 127.0.0.1,
// with the headers of cross-origin isolation the program's threads need.
#pragma once

#include <string>

namespace bgi {

// Serves `folder` until the process is stopped; prints the address on
// stdout once listening. Port 0: one the system picks. Returns an exit
// status when it cannot listen (1).
int serve_site(const std::string& folder, int port);

// The file a request's path names inside `folder` ("/" is index.html), or
// empty when the path leaves the folder or is malformed.
std::string site_file(const std::string& folder, const std::string& target);

// The Content-Type of a file by its name.
const char* content_type(const std::string& path);

} // namespace bgi
