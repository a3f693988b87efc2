/*
 * Serves a folder's files over HTTP, one request per connection. serve_site binds a loopback
 * socket and starts a detached thread for each accepted connection; there answer reads the request
 * head, has site_file turn the target into a path in the folder, and passes status, type and file
 * to reply, which writes through send_all. The threads share no mutable data: each has its own
 * copy of the folder name and closes its own socket.
 */
#include "web_serve.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace bgi {

namespace {

constexpr size_t kMaxHead = 16384;

// send may take only part of the data, so the loop carries on from where it stopped. MSG_NOSIGNAL
// makes a write to a closed connection return an error here instead of raising SIGPIPE.
bool send_all(int fd, const char* data, size_t n) {
    while (n > 0) {
        const ssize_t sent = send(fd, data, n, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        n -= static_cast<size_t>(sent);
    }
    return true;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// With a file, body is ignored and length goes into Content-Length; without one, the body's own
// size does. A HEAD request gets its headers and stops before the content.
void reply(int fd, int status, const char* reason, const std::string& type, const std::string& body,
           uintmax_t length, bool head, const fs::path* file) {
    std::string h = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
    h += "Content-Type: " + type + "\r\n";
    h += "Content-Length: " + std::to_string(file ? length : body.size()) + "\r\n";
    // The program's threads need SharedArrayBuffer: cross-origin isolation.
    h += "Cross-Origin-Opener-Policy: same-origin\r\n";
    h += "Cross-Origin-Embedder-Policy: require-corp\r\n";
    h += "Cross-Origin-Resource-Policy: same-origin\r\n";
    h += "Cache-Control: no-cache\r\nConnection: close\r\n\r\n";
    if (!send_all(fd, h.data(), h.size()) || head) return;
    if (!file) {
        send_all(fd, body.data(), body.size());
        return;
    }
    std::ifstream in(*file, std::ios::binary);
    std::vector<char> buf(65536);
    // The last read usually comes up short and sets the stream's fail state, so gcount decides
    // what is still sent before the loop ends.
    while (in) {
        in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        if (in.gcount() <= 0 || !send_all(fd, buf.data(), static_cast<size_t>(in.gcount()))) break;
    }
}

void answer(int fd, const std::string& folder) {
    // A recv that waits ten seconds without data fails, so a silent client doesn't hold its thread
    // for good.
    timeval tv{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string request;
    char buf[4096];
    // The size is tested before each recv, so a request can pass kMaxHead by up to 4095 bytes.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxHead) {
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<size_t>(n));
    }
    const size_t line_end = request.find("\r\n");
    const std::string line = request.substr(0, line_end);
    const size_t sp1 = line.find(' ');
    const size_t sp2 = sp1 == std::string::npos ? sp1 : line.find(' ', sp1 + 1);
    if (sp2 == std::string::npos) {
        reply(fd, 400, "Bad Request", "text/plain", "Bad request\n", 0, false, nullptr);
        return;
    }
    const std::string method = line.substr(0, sp1);
    const std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    const bool head = method == "HEAD";
    if (method != "GET" && !head) {
        reply(fd, 405, "Method Not Allowed", "text/plain", "Only GET and HEAD\n", 0, false,
              nullptr);
        return;
    }
    const std::string file = site_file(folder, target);
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec)) {
        reply(fd, 404, "Not Found", "text/plain", "Not found\n", 0, head, nullptr);
        return;
    }
    const fs::path path(file);
    reply(fd, 200, "OK", content_type(file), "", fs::file_size(path, ec), head, &path);
}

} // namespace

std::string site_file(const std::string& folder, const std::string& target) {
    // The query is cut off before decoding, so an escaped %3F stays part of the file name.
    std::string path = target.substr(0, target.find_first_of("?#"));
    if (path.empty() || path[0] != '/') return "";
    std::string decoded;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '%') {
            // Both digits must lie within the path: %41 gives 4 * 16 + 1 = 65, an A, while a lone
            // %4 at the end makes the path malformed.
            const int hi = i + 2 < path.size() ? hex_digit(path[i + 1]) : -1;
            const int lo = hi >= 0 ? hex_digit(path[i + 2]) : -1;
            if (lo < 0) return "";
            decoded += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            decoded += path[i];
        }
    }
    // No NUL, backslash or step out of the folder.
    if (decoded.find('\0') != std::string::npos || decoded.find('\\') != std::string::npos)
        return "";
    std::string out = folder;
    size_t at = 1;
    // Splitting comes after decoding, so %2e%2e and %2f are seen as the dots and slash they stand
    // for. Empty and "." parts are dropped: /a//./b becomes a/b under the folder.
    while (at <= decoded.size()) {
        size_t end = decoded.find('/', at);
        if (end == std::string::npos) end = decoded.size();
        const std::string part = decoded.substr(at, end - at);
        if (part == "..") return "";
        if (!part.empty() && part != ".") out += "/" + part;
        at = end + 1;
    }
    std::error_code ec;
    if (decoded.back() == '/' || fs::is_directory(out, ec)) out += "/index.html";
    return out;
}

const char* content_type(const std::string& path) {
    const std::string ext = fs::path(path).extension().string();
    struct Type {
        const char* ext;
        const char* type;
    };
    static const Type types[] = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript"},
        {".wasm", "application/wasm"},
        {".css", "text/css"},
        {".json", "application/json"},
        {".txt", "text/plain; charset=utf-8"},
        {".png", "image/png"},
        {".bmp", "image/bmp"},
        {".jpg", "image/jpeg"},
        {".gif", "image/gif"},
        {".ico", "image/x-icon"},
    };
    // The comparison is exact, case included; an extension not in the table, such as .data, gets
    // the generic binary type.
    for (const Type& t : types)
        if (ext == t.ext) return t.type;
    return "application/octet-stream";
}

int serve_site(const std::string& folder, int port) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::fprintf(stderr, "bgi: %s: no such folder\n", folder.c_str());
        return 1;
    }
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) {
        std::perror("bgi: socket");
        return 1;
    }
    const int one = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A port in use: the next ones, unless the port was asked for.
    bool bound = false;
    // With 8000, ports 8000 to 8019 are tried in turn; another number gets a single try.
    for (int p = port, tries = port == 8000 ? 20 : 1; tries > 0 && !bound; ++p, --tries) {
        addr.sin_port = htons(static_cast<uint16_t>(p));
        bound = bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    if (!bound || listen(s, 64) != 0) {
        std::fprintf(stderr, "bgi: cannot listen on 127.0.0.1:%d: %s\n", port,
                     std::strerror(errno));
        close(s);
        return 1;
    }
    // Reads back the port really bound, which differs from the one given after a retry or for port
    // 0.
    socklen_t len = sizeof addr;
    getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    std::printf("Serving %s at http://127.0.0.1:%d/ (Ctrl+C stops)\n", folder.c_str(),
                ntohs(addr.sin_port));
    // The accept loop returns only on an error and piped output is buffered, so without the flush
    // a reader of the pipe might not see the address.
    std::fflush(stdout);
    signal(SIGPIPE, SIG_IGN);
    for (;;) {
        const int c = accept(s, nullptr, nullptr);
        if (c < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            std::perror("bgi: accept");
            close(s);
            return 1;
        }
        // The socket and folder are captured by value because the detached thread outlives this
        // iteration.
        std::thread([c, folder] {
            answer(c, folder);
            close(c);
        }).detach();
    }
}

} // namespace bgi
