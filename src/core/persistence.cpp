/*
 * Saves values as text and reads them back, through files or plain strings. store() works in a
 * fixed order: write a temporary file, flush it, close it, rename it over the target, then flush
 * the directory. File problems come back as a reason in the result, while loadFromString() throws.
 */
#include "core/persistence.hpp"

#include "core/BoundedFile.hpp"
#include "core/DataDumper.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zm::persistence {

namespace {

std::string systemReason(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + std::strerror(error);
}

// One write may take only part of the bytes, so the loop drops what was accepted and goes on: if 4
// of 10 are taken, 6 remain. A call interrupted by a signal is retried. On false, errno still
// holds the cause for the caller.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Gives "save" for "save/a", "/" for "/a" and "." for a bare "a".
std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable. A failure here leaves a complete file in place, so it is not reported.
void syncDirectory(const std::string& path) {
    const int fd = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

StoreResult store(const std::string& path, const Value& value) {
    const std::string text = storeToString(value);
    // The temporary file shares the target's directory because rename cannot cross file systems.
    // mkstemp replaces the six X characters in this buffer, so temporary then holds the real name.
    std::string temporary = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return {false, systemReason("cannot write", path, errno)};
    }
    // The error code is passed by value since close and unlink may overwrite errno.
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return StoreResult{false, systemReason("cannot write", path, error)};
    };
    // mkstemp creates the file for its owner only, hence the change of mode. The flush must
    // precede the rename, or a crash could leave the new name on incomplete content.
    if (::fchmod(fd, 0644) != 0 || !writeAll(fd, text) || ::fsync(fd) != 0) {
        return fail(errno);
    }
    // close can still report a write error. The descriptor must not be closed twice, so this
    // branch cleans up without fail().
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return {false, systemReason("cannot write", path, error)};
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return {false, systemReason("cannot replace", path, error)};
    }
    syncDirectory(path);
    return {true, {}};
}

LoadResult load(const std::string& path) {
    const ReadLimits limits;
    FileText file = readBoundedFile(path, limits.maxBytes);
    if (!file) {
        return {std::nullopt, std::move(file.reason)};
    }
    ReadResult read = readTableLiteral(*file.text, limits);
    if (!read) {
        return {std::nullopt, path + ": " + read.error};
    }
    return {std::move(read.text->value), {}};
}

std::string storeToString(const Value& value) {
    return DataDumper(value);
}

Value loadFromString(std::string_view text) {
    ReadResult read = readTableLiteral(text);
    if (!read) {
        throw LoadError(read.error);
    }
    return std::move(read.text->value);
}

} // namespace zm::persistence
