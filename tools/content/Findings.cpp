/*
 * Prints each problem as it is added and counts it, and finds the line number of a table row from
 * text that is read once per file and then kept.
 */
#include "Findings.h"

#include <fstream>

namespace Torv::Content {

void Findings::Add(const std::string& where, const std::string& what) {
    fmt::print("{}: {}\n", where, what);
    ++m_count;
}

const std::vector<std::string>& Findings::Lines(const std::string& file) {
    // A file that cannot be opened is kept as an empty list, so its lookups give 0.
    const auto [entry, isNew] = m_lines.try_emplace(file);
    if (isNew) {
        std::ifstream stream(m_assets / file);
        for (std::string line; std::getline(stream, line);)
            entry->second.push_back(line);
    }
    return entry->second;
}

std::size_t Findings::LineOf(const std::string& file, std::size_t index) {
    const auto& lines = Lines(file);
    std::size_t row = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i] == "\r")
            continue;
        if (row++ == index)
            return i + 1;
    }
    return 0;
}

std::size_t Findings::LineOfKey(const std::string& file, std::string_view key) {
    const auto& lines = Lines(file);
    // The comma test keeps the key Item1 from matching the row of Item10.
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].starts_with(key) && lines[i].size() > key.size() && lines[i][key.size()] == ',')
            return i + 1;
    return 0;
}

} // namespace Torv::Content
