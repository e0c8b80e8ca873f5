/*
 * Loads a file into a string under a size limit, turning each failure into a reason instead of an
 * exception of its own. The file is opened first, and its kind and size are then asked of the open
 * descriptor, so the checks and the reading concern the same file even if the path is replaced
 * meanwhile.
 */
#include "core/BoundedFile.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zm {

namespace {

// The error number comes in as an argument because building the string could change errno.
std::string systemReason(const char* what, const std::string& path, int error) {
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

/// Closes the descriptor on every way out.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        // A failed open leaves -1 here, and there is nothing to close.
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

} // namespace

FileText readBoundedFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so that a pipe or a device refuses at once instead of waiting for a writer.
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) {
        return {std::nullopt, systemReason("cannot open", path, errno)};
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        return {std::nullopt, systemReason("cannot read", path, errno)};
    }
    if (!S_ISREG(info.st_mode)) {
        return {std::nullopt, path + ": not a regular file"};
    }
    // Checked before the string is allocated, so the limit also bounds memory. A file of exactly
    // maxBytes passes.
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        return {std::nullopt, path + ": file of " + std::to_string(info.st_size) +
                                  " bytes is larger than the limit of " + std::to_string(maxBytes)};
    }
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(file.fd, text.data() + got, text.size() - got);
        // A signal interrupted the read before any byte came, so it is simply tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return {std::nullopt, systemReason("cannot read", path, errno)};
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    // A file that shrank meanwhile ends early, and the unread zero bytes are cut off.
    text.resize(got);
    return {std::move(text), {}};
}

} // namespace zm
