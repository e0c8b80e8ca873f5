/*
 * Reads a whole file into memory through one descriptor: open it, check its type and size, then
 * read until that size is reached. The checks use the open descriptor and not the path, so the
 * file tested is the file read. Each failure returns early with a reason that names the path.
 */
#include "engine/RegularFile.hpp"

#include "engine/FileDescriptor.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zm {

namespace {

std::string systemReason(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + std::strerror(error);
}

} // namespace

FileBytes readRegularFile(const std::string& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) {
        return {std::nullopt, systemReason("cannot open", path, errno)};
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return {std::nullopt, systemReason("cannot read", path, errno)};
    }
    if (!S_ISREG(info.st_mode)) {
        return {std::nullopt, path + ": not a regular file"};
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        return {std::nullopt, path + ": file of " + std::to_string(info.st_size) +
                                  " bytes is larger than the limit of " + std::to_string(maxBytes)};
    }
    // The size is fixed here, so bytes appended to the file later are not read and the limit still
    // holds.
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        // A signal can interrupt read before it delivers a byte; the same request is then
        // repeated.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return {std::nullopt, systemReason("cannot read", path, errno)};
        }
        if (n == 0) {
            break; // the file shrank while it was read: take what is there
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return {std::move(bytes), {}};
}

} // namespace zm
