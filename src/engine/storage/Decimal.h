#pragma once

#include "engine/runtime/Numeric.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace Torv {

/// The finite number that the whole text spells, with "." as the point whatever the locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

inline bool IsAllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Decimal digits with an optional "-". Parsing time grows with the square of the length, so that is bounded.
inline std::optional<BigInteger> ParseBigInteger(std::string_view text) {
    constexpr std::size_t maxDigits = 100000;
    const bool isNegative = text.starts_with('-');
    text.remove_prefix(isNegative ? 1 : 0);
    if (!IsAllDigits(text) || text.size() > maxDigits)
        return std::nullopt;
    // A leading zero would make the library read octal.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    const BigInteger magnitude{std::string(text)};
    return isNegative ? -magnitude : magnitude;
}

} // namespace Torv
