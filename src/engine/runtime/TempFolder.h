#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace Torv {

/// A fresh private folder that is removed, with its contents, when this object goes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "torv-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
        m_path = pattern;
    }
    TempFolder(TempFolder&&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace Torv
