#pragma once

#include "engine/runtime/Stream.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Torv {

enum class Locale { Japanese, English, SimplifiedChinese, TraditionalChinese };

inline constexpr std::array k_locales{Locale::Japanese, Locale::English, Locale::SimplifiedChinese,
                                      Locale::TraditionalChinese};

/// "ja", "en", "zh-CN" or "zh-TW".
std::string_view LocaleCode(Locale locale);
std::optional<Locale> ParseLocale(std::string_view code);

/// The selected locale and the string tables. A table is the file "<Table>.csv" with the columns key, ja, en, zh-CN
/// and zh-TW, read on first use; a table that cannot be read is logged once and is empty.
class Localization {
public:
    /// English until something else is selected.
    static Locale Current();
    static void Select(Locale locale);
    /// An unknown code is logged as a warning, changes nothing and gives false.
    static bool Select(std::string_view code);
    /// Fires after the selected locale has really changed; Get already answers in the new one.
    static Stream<Locale> OnChanged();

    /// The entry in the selected locale. An empty cell falls back to English. A key that the table lacks gives the
    /// empty text and is logged as a warning, once per table and key, so that a screen that asks for a text nobody
    /// wrote shows up in the tests and the gallery.
    static std::string Get(std::string_view table, std::string_view key);
    /// How many missing texts have been logged since the start, across resets.
    static std::size_t MissingTextCount();
    /// Whether a logged message is the warning of a missing text.
    static bool IsMissingTextWarning(std::string_view message);
    /// As Get, but a key that the table lacks is expected (an optional explanation) and gives the empty text quietly.
    static std::string GetIfAny(std::string_view table, std::string_view key);
    /// The cell as it stands, without fallback; null when the table lacks the key.
    static const std::string* Find(std::string_view table, std::string_view key, Locale locale);
    /// In file order.
    static std::vector<std::string> Keys(std::string_view table);

    /// Forgets the loaded tables and selects English. Tables come from `folder`, or from the assets when it is empty.
    static void Reset(std::filesystem::path folder = {});
};

} // namespace Torv
