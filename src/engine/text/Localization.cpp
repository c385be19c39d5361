/*
 * Answers text lookups from CSV tables that are read on first request and kept, together with the
 * selected locale, in one static state. A lookup finds the table by name, loading it if needed,
 * then the key's row, then the cell at the locale's index. Get and GetIfAny add the English
 * fallback for an empty cell, and Get also reports an absent key. Selecting another locale
 * notifies subscribers; a reset drops the tables, so the next lookup reads them again.
 */
#include "engine/text/Localization.h"

#include "engine/runtime/Paths.h"
#include "engine/storage/Csv.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace Torv {
namespace {

// Indexed by the value of Locale and compared with the columns after key, so enum, codes and
// columns must keep one order.
constexpr std::array<std::string_view, k_locales.size()> k_codes{"ja", "en", "zh-CN", "zh-TW"};

constexpr std::string_view k_missingText = "The string table {} has no text \"{}\"";
// Has to stay the beginning of k_missingText, or IsMissingTextWarning no longer recognises the
// warnings.
constexpr std::string_view k_missingTextStart = "The string table ";
// The same text can be counted again after a reset, because Reset empties reportedMissing but
// leaves this alone.
std::size_t g_missingTextCount = 0;

struct Table {
    // Keeps the file order, which the sorted map below loses.
    std::vector<std::string> keys;
    std::map<std::string, std::array<std::string, k_locales.size()>, std::less<>> entries;
};

struct State {
    Locale locale = Locale::English;
    std::filesystem::path folder;
    std::map<std::string, Table, std::less<>> tables;
    /// The table and key of each missing text already logged.
    std::set<std::pair<std::string, std::string>, std::less<>> reportedMissing;
    Subject<Locale> changed;
};

State& TheState() {
    static State state;
    return state;
}

void ReadTablePart(const std::filesystem::path& file, Table& table) {
    CsvTable csv = CsvTable::Load(file);
    if (csv.Header.empty() || csv.Header[0] != "key" || !std::ranges::equal(std::span(csv.Header).subspan(1), k_codes))
        throw std::runtime_error(
            fmt::format("{}: the columns must be key, ja, en, zh-CN, zh-TW", file.filename().string()));
    for (CsvTable::Row& row : csv.Rows) {
        const auto [entry, isNew] = table.entries.try_emplace(row.Cells[0]);
        // The first row of a key wins; a later one is logged and dropped, even when it comes from
        // another part file.
        if (!isNew) {
            Log::Error("{}", csv.ErrorAt(row.Number, 0, "the key is used twice").what());
            continue;
        }
        table.keys.push_back(entry->first);
        std::move(row.Cells.begin() + 1, row.Cells.end(), entry->second.begin());
    }
}

/// A table is the file of its name and, in name order, every file in the folder of its name, so that each screen can
/// keep its texts apart. A key may appear once in all of them.
Table ReadTable(const std::filesystem::path& folder, std::string_view name) {
    std::vector<std::filesystem::path> files;
    if (const auto single = folder / fmt::format("{}.csv", name); std::filesystem::exists(single))
        files.push_back(single);
    std::vector<std::filesystem::path> parts;
    if (const auto partFolder = folder / std::string(name); std::filesystem::is_directory(partFolder))
        for (const auto& entry : std::filesystem::directory_iterator(partFolder))
            if (entry.is_regular_file() && entry.path().extension() == ".csv")
                parts.push_back(entry.path());
    // Directory iteration has no defined order; sorting keeps the key order, and the winner among
    // duplicates, the same from run to run.
    std::ranges::sort(parts);
    files.insert(files.end(), parts.begin(), parts.end());
    if (files.empty())
        throw std::runtime_error(fmt::format("there is no {}.csv", name));
    Table table;
    for (const auto& file : files)
        ReadTablePart(file, table);
    return table;
}

const Table& TableNamed(std::string_view name) {
    State& state = TheState();
    if (const auto known = state.tables.find(name); known != state.tables.end())
        return known->second;
    // The entry exists before the read, so a table that fails stays behind empty and is found on
    // the next request instead of being read and logged again.
    Table& table = state.tables[std::string(name)];
    try {
        table = ReadTable(state.folder.empty() ? AssetRoot() / "text" : state.folder, name);
    } catch (const std::exception& error) {
        Log::Error("Cannot read the string table {}: {}", name, error.what());
    }
    return table;
}

} // namespace

std::string_view LocaleCode(Locale locale) {
    return k_codes[static_cast<int>(locale)];
}

std::optional<Locale> ParseLocale(std::string_view code) {
    const auto found = std::ranges::find(k_locales, code, LocaleCode);
    return found == k_locales.end() ? std::nullopt : std::optional(*found);
}

Locale Localization::Current() {
    return TheState().locale;
}

void Localization::Select(Locale locale) {
    if (std::exchange(TheState().locale, locale) != locale)
        TheState().changed.OnNext(locale);
}

bool Localization::Select(std::string_view code) {
    const auto locale = ParseLocale(code);
    if (locale)
        Select(*locale);
    else
        Log::Warning("Unknown locale \"{}\"", code);
    return locale.has_value();
}

Stream<Locale> Localization::OnChanged() {
    return TheState().changed;
}

std::string Localization::Get(std::string_view table, std::string_view key) {
    if (!Find(table, key, Current())) {
        auto& reported = TheState().reportedMissing;
        if (reported.emplace(std::string(table), std::string(key)).second) {
            ++g_missingTextCount;
            Log::Warning(k_missingText, table, key);
        }
        return {};
    }
    return GetIfAny(table, key);
}

std::size_t Localization::MissingTextCount() {
    return g_missingTextCount;
}

bool Localization::IsMissingTextWarning(std::string_view message) {
    return message.starts_with(k_missingTextStart);
}

std::string Localization::GetIfAny(std::string_view table, std::string_view key) {
    const std::string* text = Find(table, key, Current());
    if (!text)
        return {};
    // The English cell comes from the row just found, so this pointer cannot be null. With an
    // empty Japanese cell and the English "Start", Japanese gets "Start"; if both are empty, so is
    // the result.
    return text->empty() ? *Find(table, key, Locale::English) : *text;
}

// The pointer leads into the loaded table and holds until Reset clears the tables.
const std::string* Localization::Find(std::string_view table, std::string_view key, Locale locale) {
    const auto& entries = TableNamed(table).entries;
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second[static_cast<int>(locale)];
}

std::vector<std::string> Localization::Keys(std::string_view table) {
    return TableNamed(table).keys;
}

void Localization::Reset(std::filesystem::path folder) {
    TheState().folder = std::move(folder);
    TheState().tables.clear();
    TheState().reportedMissing.clear();
    // Comes last, so that subscribers who fetch texts on the change read from the new folder.
    // Nobody is notified when English was already selected.
    Select(Locale::English);
}

} // namespace Torv
