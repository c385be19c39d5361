#pragma once

#include "engine/storage/DataError.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Torv {

/// A UTF-8 CSV file with a header line. Cells keep their blanks; quoted cells may hold commas and line breaks.
struct CsvTable {
    struct Row {
        int Number = 0; ///< As a spreadsheet shows it: the header is row 1. Blank lines count but give no row.
        std::vector<std::string> Cells; ///< As many as the header has.
    };

    std::string Name; ///< For messages.
    std::vector<std::string> Header;
    std::vector<Row> Rows;

    /// Both throw `DataError` for a missing file, bad quoting or a row of the wrong length.
    static CsvTable Load(const std::filesystem::path& file);
    static CsvTable Parse(std::string_view text, std::string name);

    /// An error that names this file, the row and the column.
    DataError ErrorAt(int rowNumber, std::size_t column, std::string_view problem) const;
};

} // namespace Torv
