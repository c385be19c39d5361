#pragma once

#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <string>
#include <vector>

namespace Torv::Content {

/// The problems found so far, each naming its file and, where it has one, its row.
class Findings {
public:
    explicit Findings(std::filesystem::path assets) : m_assets(std::move(assets)) {}

    /// A problem of the `index`-th data row of a table below the assets ("data/ItemSetting.csv").
    template <class... Args>
    void AtRow(const std::string& file, std::size_t index, fmt::format_string<Args...> format, Args&&... args) {
        Add(fmt::format("{}:{}", file, LineOf(file, index)), fmt::format(format, std::forward<Args>(args)...));
    }
    /// A problem of a row found by its key, the text of its first cell.
    template <class... Args>
    void AtKey(const std::string& file, std::string_view key, fmt::format_string<Args...> format, Args&&... args) {
        Add(fmt::format("{}:{}", file, LineOfKey(file, key)), fmt::format(format, std::forward<Args>(args)...));
    }
    /// A problem of a whole file.
    template <class... Args>
    void InFile(const std::string& file, fmt::format_string<Args...> format, Args&&... args) {
        Add(file, fmt::format(format, std::forward<Args>(args)...));
    }

    std::size_t Count() const { return m_count; }
    const std::filesystem::path& Assets() const { return m_assets; }

private:
    void Add(const std::string& where, const std::string& what);
    const std::vector<std::string>& Lines(const std::string& file);
    /// The line number of a data row, which skips blank lines as the tables do.
    std::size_t LineOf(const std::string& file, std::size_t index);
    std::size_t LineOfKey(const std::string& file, std::string_view key);

    std::filesystem::path m_assets;
    std::map<std::string, std::vector<std::string>> m_lines;
    std::size_t m_count = 0;
};

} // namespace Torv::Content
