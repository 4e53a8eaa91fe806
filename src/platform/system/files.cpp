/*
 * Loads whole files into memory and replaces them by way of a temporary neighbour, with plain
 * POSIX calls. A write makes a new file, syncs its data, renames it over the old one and syncs the
 * folder, in that order, so the name leads to either the old content or the new. Failures come
 * back as false or as an empty optional, and the `errno` of the failed call is kept past the
 * cleaning up.
 */
#include "platform/system/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/run.h"

namespace mirefall::files {
namespace {

namespace fs = std::filesystem;

/// Cleans up after a failure without losing its `errno`, which callers report.
template <class F>
void keepingErrno(F cleanUp) {
    const int error = errno;
    cleanUp();
    errno = error;
}

// The system may take only part of the bytes, so the view shrinks by what went out: when 4 of 10
// are taken, the next round offers 6. A call that a signal interrupted is simply repeated.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool writeNew(const fs::path& file, std::string_view bytes, Access access) {
    const mode_t mode = access == Access::ownerOnly ? 0600 : 0666;
    // `O_EXCL` makes the call fail if the name is already there, so the mode given here is the one
    // that the file starts with, less the process's umask.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) return false;
    // Closing can still report a failed write, so its result counts too.
    if (writeAll(descriptor, bytes) && ::fsync(descriptor) == 0) return ::close(descriptor) == 0;
    keepingErrno([&] { ::close(descriptor); });
    return false;
}

/// A rename survives a power cut only once its folder is synced.
void syncFolderOf(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

const fs::path& resourceFolder() {
    return runOptions().resources;
}

const fs::path& documentsFolder() {
    return runOptions().documents;
}

std::optional<std::string> read(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    ssize_t count;
    while ((count = ::read(descriptor, block, sizeof block)) > 0 || (count < 0 && errno == EINTR))
        if (count > 0) bytes.append(block, count);
    keepingErrno([&] { ::close(descriptor); });
    if (count < 0) return std::nullopt;
    return bytes;
}

bool write(const fs::path& file, std::string_view bytes, Access access) {
    // The temporary file lies in the same folder because a rename cannot move a file to another
    // file system.
    const fs::path beside = file.string() + ".tmp";
    ::unlink(beside.c_str());  // One left by a crash would keep its own permissions.
    if (writeNew(beside, bytes, access) && files::rename(beside, file)) {
        syncFolderOf(file);
        return true;
    }
    keepingErrno([&] { ::unlink(beside.c_str()); });
    return false;
}

bool exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

bool rename(const fs::path& from, const fs::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool remove(const fs::path& file) {
    return std::remove(file.c_str()) == 0;
}

}  // namespace mirefall::files
