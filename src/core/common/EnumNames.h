#pragma once

#include <array>
#include <boost/describe.hpp>
#include <optional>
#include <string_view>

namespace Torv::Core {

/// The value names of a described enumeration whose values count up from 0.
template <class E>
struct EnumNames {
    static constexpr auto Values = []<template <class...> class List, class... D>(List<D...>) {
        return std::array<std::string_view, sizeof...(D)>{D::name...};
    }(boost::describe::describe_enumerators<E>{});
};

template <class E>
    requires std::is_enum_v<E>
constexpr std::size_t ToIndex(E value) {
    return static_cast<std::size_t>(value);
}

/// Empty for a value that has no name.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto& names = EnumNames<E>::Values;
    return ToIndex(value) < names.size() ? names[ToIndex(value)] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    const auto& names = EnumNames<E>::Values;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<E>(i);
    }
    return std::nullopt;
}

} // namespace Torv::Core
