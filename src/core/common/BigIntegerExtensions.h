#pragma once

#include "engine/runtime/Numeric.h"

#include <string>
#include <string_view>

namespace Torv::Core {

inline namespace BigIntegerExtensions {

/// The short form, such as "12.3K": `showDigit` to `showDigit` + 2 digits before the point, always truncated.
/// Values of more than 36 digits read "Infinity".
std::string ToCustomString(const BigInteger& self, int showDigit = 2);

/// The short form of a leaderboard score that carries a value's five leading digits in its last five places.
std::string ToCustomString_Ranking(int self, int digitCount, int showDigit = 2);

/// Saturates, at the top to one below the largest int.
int ToInt(const BigInteger& self);

/// Scales by a factor that acts in steps of 0.01; the result is truncated.
BigInteger Mul(const BigInteger& self, float value);

/// The number of decimal digits.
int ToDigit(const BigInteger& self);

/// The digit count followed by the leading digits: 123456789 gives 912345.
int ToSignificantFigures(const BigInteger& self, int significantDigit = 5);

/// The inverse of the short form. Throws `std::invalid_argument` for any other text.
BigInteger CustomStringToBigInteger(std::string_view self);

/// Saturates to the range of a leaderboard score.
std::int64_t ToScore(const BigInteger& self);

} // namespace BigIntegerExtensions

} // namespace Torv::Core
