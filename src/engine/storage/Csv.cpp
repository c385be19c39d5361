/*
 * Turns CSV text into a table whose rows all have as many cells as the header, or throws an error
 * that names the row and column. Load reads the file and passes its text to Parse, which cleans it
 * with Normalize, lets libcsv fill a RowCollector and then moves the non-blank rows into the
 * table. Quoting is checked first, then the header, then the row lengths.
 */
#include "engine/storage/Csv.h"

#include "engine/storage/FileSystem.h"

#include <csv.h>
#include <fmt/format.h>

namespace Torv {
namespace {

/// Collects the rows that libcsv reports. The last row is the one still being read.
class RowCollector {
public:
    RowCollector() {
        csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
        // By default libcsv trims blanks around unquoted cells. With no character counted as a
        // space, " a" stays " a".
        csv_set_space_func(&m_parser, [](unsigned char) { return 0; });
    }
    RowCollector(const RowCollector&) = delete;
    ~RowCollector() { csv_free(&m_parser); }

    // In strict mode csv_parse stops at a bad quote and returns less than the size. csv_fini then
    // delivers a last row without a line break and fails on an unclosed quote.
    bool Read(std::string_view text) {
        return csv_parse(&m_parser, text.data(), text.size(), OnCell, OnRowEnd, this) == text.size() &&
               csv_fini(&m_parser, OnCell, OnRowEnd, this) == 0;
    }

    // Starts with one open row, so back() is valid at the first cell.
    std::vector<CsvTable::Row> rows{{1, {}}};

private:
    static void OnCell(void* data, std::size_t size, void* self) {
        auto& cells = static_cast<RowCollector*>(self)->rows.back().Cells;
        cells.emplace_back(size > 0 ? static_cast<const char*>(data) : "", size);
    }

    static void OnRowEnd(int, void* self) {
        auto& rows = static_cast<RowCollector*>(self)->rows;
        rows.push_back({rows.back().Number + 1, {}});
    }

    csv_parser m_parser{};
};

/// Drops the byte-order mark and the carriage returns that spreadsheets write.
std::string Normalize(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // libcsv ends a row at either character, so under CSV_REPALL_NL a kept pair would add a
        // blank row and shift the numbers.
        if (!text.substr(i).starts_with("\r\n"))
            result += text[i];
    }
    return result;
}

} // namespace

CsvTable CsvTable::Load(const std::filesystem::path& file) {
    return Parse(ReadFile(file), file.filename().string());
}

CsvTable CsvTable::Parse(std::string_view text, std::string name) {
    CsvTable table;
    table.Name = std::move(name);

    RowCollector collector;
    auto& rows = collector.rows;
    const bool isWellFormed = collector.Read(Normalize(text));
    if (rows.size() > 1)
        table.Header = std::move(rows.front().Cells);
    if (!isWellFormed)
        throw table.ErrorAt(rows.back().Number, rows.back().Cells.size(), "a quotation mark is misplaced or unclosed");
    if (table.Header.empty())
        throw table.ErrorAt(1, 0, "the header line is missing");

    for (Row& row : rows) {
        if (row.Number == 1 || row.Cells.empty())
            continue;
        // With three titles, a row of two cells is reported at column 3 and one of five at column
        // 4.
        if (row.Cells.size() != table.Header.size())
            throw table.ErrorAt(
                row.Number, std::min(row.Cells.size(), table.Header.size()),
                fmt::format("the row has {} cells, the header {}", row.Cells.size(), table.Header.size()));
        table.Rows.push_back(std::move(row));
    }
    return table;
}

DataError CsvTable::ErrorAt(int rowNumber, std::size_t column, std::string_view problem) const {
    const std::string title = column < Header.size() ? fmt::format(" ({})", Header[column]) : "";
    return DataError(fmt::format("{}, row {}, column {}{}: {}", Name, rowNumber, column + 1, title, problem));
}

} // namespace Torv
