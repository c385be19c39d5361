/*
 * Converts big integers to and from short texts, ints and scores, cutting digits off instead of
 * rounding. The short text keeps one decimal and a suffix for the groups of three digits left out,
 * and reading it back puts zeros in their place. For rankings, `ToSignificantFigures` packs the
 * digit count and leading digits into an int, and `ToCustomString_Ranking` unfolds them.
 */
#include "core/common/BigIntegerExtensions.h"

#include "engine/storage/Decimal.h"

#include <array>
#include <stdexcept>

namespace Torv::Core {
inline namespace BigIntegerExtensions {
namespace {

// The index is the number of three-digit groups left out. With 36 digits and one shown, (36 - 1) /
// 3 = 11 is the last entry.
constexpr std::array<std::string_view, 12> k_digitString{"",   "K",  "M",  "B",  "T",  "Qa",
                                                         "Qi", "Sx", "Sp", "Oc", "No", "Dc"};
constexpr std::string_view k_infinity = "Infinity";
constexpr int k_maxDigits = 36;
constexpr int k_rankingDigits = 5;

BigInteger PowerOfTen(int exponent) {
    return pow(BigInteger(10), static_cast<unsigned>(exponent));
}

BigInteger ParseDigits(std::string_view text) {
    if (const auto value = ParseBigInteger(text))
        return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

} // namespace

std::string ToCustomString(const BigInteger& self, int showDigit) {
    if (self < 0)
        return "-" + ToCustomString(-self, showDigit);

    std::string digits = self.str();
    const int count = static_cast<int>(digits.size());
    // With 2 digits to show, 12345 has (5 - 2) / 3 = 1 group and 5 - 3 = 2 whole digits, so it
    // reads "12.3K"; 1234 has no group and stays as it is.
    const int group = (count - std::max(showDigit, 1)) / 3;
    if (group < 1)
        return digits;
    if (count > k_maxDigits)
        return std::string(k_infinity);

    const int whole = count - 3 * group;
    return fmt::format("{}.{}{}", digits.substr(0, whole), digits[whole], k_digitString[group]);
}

std::string ToCustomString_Ranking(int self, int digitCount, int showDigit) {
    if (digitCount == 0 || self == 0)
        return "0";
    // Taken as a `BigInteger`, since the lowest int has no positive counterpart. For 812345 and 8
    // digits, 12345 * 1000 reads "12.3M".
    const BigInteger leading = abs(BigInteger(self)) % PowerOfTen(k_rankingDigits);
    // Beyond this every value reads the same, so a wild digit count costs nothing.
    const int digits = std::clamp(digitCount, k_rankingDigits, k_maxDigits + k_rankingDigits);
    return ToCustomString(leading * PowerOfTen(digits - k_rankingDigits), showDigit);
}

int ToInt(const BigInteger& self) {
    return std::min(Saturate(self), std::numeric_limits<int>::max() - 1);
}

BigInteger Mul(const BigInteger& self, float value) {
    // The factor becomes whole hundredths, so the big value never passes through a float: 7 times
    // 1.5 is 7 * 150 / 100 = 10.
    return self * FloorToInt(value * 100.0f) / 100;
}

int ToDigit(const BigInteger& self) {
    return static_cast<int>(abs(self).str().size());
}

int ToSignificantFigures(const BigInteger& self, int significantDigit) {
    if (self == 0)
        return 0;
    const int count = ToDigit(self);
    // A shorter value stays whole: 42 packs to 2 * 100000 + 42 = 200042.
    const BigInteger top = self / PowerOfTen(std::max(count - significantDigit, 0));
    return ToInt(count * PowerOfTen(significantDigit) + top);
}

BigInteger CustomStringToBigInteger(std::string_view self) {
    if (self.empty())
        return 0;
    // The smallest value with 37 digits, so it reads "Infinity" again.
    if (self == k_infinity)
        return PowerOfTen(k_maxDigits);

    // Starts at 1, because the empty suffix would match every text.
    for (int group = 1; group < std::ssize(k_digitString); ++group) {
        if (!self.ends_with(k_digitString[group]))
            continue;
        std::string digits(self.substr(0, self.size() - k_digitString[group].size()));
        std::erase(digits, '.');
        // Without its point "12.3" is 123, ten times too large, so K adds 3 * 1 - 1 = 2 zeros:
        // 12300. This counts on exactly one decimal.
        return ParseDigits(digits) * PowerOfTen(3 * group - 1);
    }
    return ParseDigits(self);
}

std::int64_t ToScore(const BigInteger& self) {
    return Saturate<std::int64_t>(self);
}

} // namespace BigIntegerExtensions
} // namespace Torv::Core
