#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace Torv {

/// Whole-file writing that survives a crash or a full disk. Tests override the system calls to make them fail.
class FileSystem {
public:
    static FileSystem& Native();
    virtual ~FileSystem() = default;

    /// Writes a temporary file, syncs it, reads it back and renames it over `file`, which therefore always holds the
    /// whole old content or the whole new one. Makes missing folders. Throws `std::system_error`.
    void Replace(const std::filesystem::path& file, std::string_view content);

protected:
    virtual int Open(const char* path);
    virtual ssize_t Write(int descriptor, const char* data, std::size_t size);
    virtual int Sync(int descriptor);
    virtual int Rename(const char* from, const char* to);
};

/// Throws `DataError` when the file is missing, unreadable or larger than any that the game writes.
std::string ReadFile(const std::filesystem::path& file);

/// Renames a file or folder to the first free one of "<path>.unreadable-1", "-2", … and returns that. Throws
/// `std::system_error`.
std::filesystem::path MoveAside(const std::filesystem::path& path);

} // namespace Torv
