/*
 * Replaces, reads and moves aside whole files. Replace sends its writing steps through the virtual
 * calls in a fixed order: open a temporary file, write, sync, compare by reading back, rename,
 * then sync the folder. A system call that fails there ends in Fail with its errno, while ReadFile
 * reports its own failures as DataError.
 */
#include "engine/storage/FileSystem.h"

#include "engine/storage/DataError.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace Torv {
namespace {

constexpr std::uintmax_t k_maxFileSize = 128 << 20;

class Descriptor {
public:
    explicit Descriptor(int value) : m_value(value) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_value >= 0)
            ::close(m_value);
    }

    int Get() const { return m_value; }

private:
    int m_value;
};

// The default for `error` is read at the moment of the call, so leave it out only right after the
// failing system call, before anything else can change errno.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, file.string()));
}

} // namespace

FileSystem& FileSystem::Native() {
    static FileSystem native;
    return native;
}

void FileSystem::Replace(const std::filesystem::path& file, std::string_view content) {
    const auto folder = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folder);
    // Sits beside the target because a rename cannot cross file systems.
    const std::filesystem::path temporary = file.string() + ".tmp";
    try {
        const Descriptor output(Open(temporary.c_str()));
        if (output.Get() < 0)
            Fail("open", temporary);
        // A write may take part of the data: if 4 of 10 bytes go out, the next round offers the
        // other 6. An interrupted call is repeated, and a result of zero, which sets no errno,
        // counts as EIO.
        for (std::string_view rest = content; !rest.empty();) {
            const ssize_t written = Write(output.Get(), rest.data(), rest.size());
            if (written > 0)
                rest.remove_prefix(static_cast<std::size_t>(written));
            else if (written == 0 || errno != EINTR)
                Fail("write", temporary, written == 0 ? EIO : errno);
        }
        // Must come before the rename, or a power cut could leave the final name on data that
        // never reached the disk.
        if (Sync(output.Get()) != 0)
            Fail("sync", temporary);
        if (ReadFile(temporary) != content)
            Fail("verify", temporary, EIO);
        if (Rename(temporary.c_str(), file.c_str()) != 0)
            Fail("replace", file);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }

    // Makes the rename durable. Not every file system can; a power cut then brings back the old file, still whole.
    if (const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); directory.Get() >= 0)
        Sync(directory.Get());
}

int FileSystem::Open(const char* path) {
    // O_TRUNC empties a leftover temporary file, O_NOFOLLOW refuses a symbolic link in its place,
    // and 0600 admits just the owner.
    return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
}

ssize_t FileSystem::Write(int descriptor, const char* data, std::size_t size) {
    return ::write(descriptor, data, size);
}

int FileSystem::Sync(int descriptor) {
    return ::fsync(descriptor);
}

int FileSystem::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        throw DataError(fmt::format("{}: {}", file.string(), error.message()));
    if (size > k_maxFileSize)
        throw DataError(fmt::format("{}: the file is too large", file.string()));

    std::string content(size, '\0');
    // A file that shrank after its size was taken fails here.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size)))
        throw DataError(fmt::format("{}: the file cannot be read", file.string()));
    return content;
}

std::filesystem::path MoveAside(const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        std::filesystem::path target = fmt::format("{}.unreadable-{}", path.string(), number);
        // Does not follow links, so even a dangling link counts as taken and is not overwritten by
        // the rename.
        if (!std::filesystem::exists(std::filesystem::symlink_status(target))) {
            std::filesystem::rename(path, target);
            return target;
        }
    }
}

} // namespace Torv
