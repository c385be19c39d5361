/*
 * Number conversions that stop at a type's limits instead of overflowing, and a big integer type
 * with its formatter. The int helpers all end in Saturate.
 */
#pragma once

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <limits>

namespace Torv {

using BigInteger =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

/// Converts to an integer type, truncating toward zero and stopping at the type's limits. NaN gives 0.
template <class To = int, class From>
To Saturate(const From& value) {
    using Limits = std::numeric_limits<To>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if constexpr (std::is_floating_point_v<From>) {
        if (std::isnan(value))
            return 0;
    }
    // The largest int becomes 2147483648 as a float, so >= is needed to keep that value from the
    // cast.
    if (value >= static_cast<From>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<From>(Limits::min()))
        return Limits::min();
    return static_cast<To>(value);
}

// The sum is formed in 64 bits, where it cannot overflow: 2147483647 + 1 comes back as 2147483647.
inline int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}
inline int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}
inline int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

inline int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}
inline int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}

} // namespace Torv

// Format specifications are those of a string, such as width and alignment.
template <>
struct fmt::formatter<Torv::BigInteger> : fmt::formatter<std::string> {
    template <class Context>
    auto format(const Torv::BigInteger& value, Context& context) const {
        return fmt::formatter<std::string>::format(value.str(), context);
    }
};
