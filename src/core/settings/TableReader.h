#pragma once

#include "core/common/EnumNames.h"
#include "engine/storage/Csv.h"
#include "engine/storage/Decimal.h"

#include <functional>
#include <ranges>

namespace Torv::App::Settings {

/// Converts a cell by the type of its field. Throws `std::invalid_argument`, saying what was expected.
template <class T>
T ParseCell(std::string_view cell) {
    const auto require = [cell](auto value, std::string_view expected) {
        if (!value)
            throw std::invalid_argument(fmt::format("\"{}\" is not {}", cell, expected));
        return *value;
    };
    if constexpr (std::same_as<T, std::string>) {
        return std::string(cell);
    } else if constexpr (std::same_as<T, bool>) {
        return require(cell == "True" || cell == "False" ? std::optional(cell == "True") : std::nullopt,
                       "True or False");
    } else if constexpr (std::is_enum_v<T>) {
        return require(Core::ParseEnum<T>(cell), "one of this column's value names");
    } else if constexpr (std::is_arithmetic_v<T>) {
        return require(ParseNumber<T>(cell), std::integral<T> ? "a whole number" : "a number");
    } else {
        T list;
        for (const auto entry : std::views::split(cell, '/'))
            list.push_back(ParseCell<typename T::value_type>({entry.begin(), entry.end()}));
        return list;
    }
}

/// One column of a table: its title and how its cell fills a row.
template <class Row>
struct Column {
    template <class T>
    Column(std::string_view columnTitle, T Row::* field)
        : title(columnTitle), read([field](Row& row, std::string_view cell) { row.*field = ParseCell<T>(cell); }) {}

    std::string_view title;
    std::function<void(Row&, std::string_view)> read;
};

/// A column whose empty cell leaves the field at its default.
template <class Row, class T>
Column<Row> Optional(std::string_view title, T Row::* field) {
    Column<Row> column(title, field);
    column.read = [read = column.read](Row& row, std::string_view cell) {
        if (!cell.empty())
            read(row, cell);
    };
    return column;
}

/// A column that holds the opposite of its flag.
template <class Row>
Column<Row> Inverted(std::string_view title, bool Row::* field) {
    Column<Row> column(title, field);
    column.read = [field](Row& row, std::string_view cell) { row.*field = !ParseCell<bool>(cell); };
    return column;
}

/// Reads a CSV file whose header is exactly the columns' titles. Throws `DataError`.
template <class Row>
std::vector<Row> ReadTable(const std::filesystem::path& file, const std::vector<Column<Row>>& columns) {
    const CsvTable table = CsvTable::Load(file);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i >= table.Header.size() || table.Header[i] != columns[i].title)
            throw table.ErrorAt(1, i, fmt::format("expected the column \"{}\"", columns[i].title));
    }
    if (table.Header.size() > columns.size())
        throw table.ErrorAt(1, columns.size(), "the table has no such column");

    std::vector<Row> rows;
    for (const CsvTable::Row& line : table.Rows) {
        Row& row = rows.emplace_back();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            try {
                columns[i].read(row, line.Cells[i]);
            } catch (const std::invalid_argument& error) {
                throw table.ErrorAt(line.Number, i, error.what());
            }
        }
    }
    return rows;
}

} // namespace Torv::App::Settings
