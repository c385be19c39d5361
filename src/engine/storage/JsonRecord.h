/*
 * Converts C++ values to JSON and back, choosing a branch at compile time from the type alone.
 * ToJson and FromJson call themselves for list elements, pointed-to values and record members, so
 * a nested type works once its parts do. On the way down, reading extends the `where` path, and
 * the first value that does not fit throws with it. SaveWriter::Write stores what ToJson returns.
 */
#pragma once

#include "engine/runtime/Numeric.h"
#include "engine/storage/DataError.h"
#include "engine/storage/SaveStore.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

// A described record is a JSON object with its members in their described order. On reading, an absent member keeps
// its default, an unknown one is ignored and one that does not convert fails the whole read.
namespace Torv {

/// Throws `DataError`, naming the line and column, for text that is not a JSON object or is nested absurdly deep.
Json ParseJsonObject(std::string_view text, std::string_view name);

namespace Detail {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept Point = requires(T point) { point.x + point.y; };

// Other types with an element_type, such as std::unique_ptr, fail the comparison, and types
// without one simply do not match.
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

[[noreturn]] void ThrowExpected(std::string_view expected, const std::string& where);
BigInteger BigIntegerFromJson(const Json& json, const std::string& where);

template <class T>
void ReadMember(const Json& object, const char* name, T& member, const std::string& where) {
    if (!object.is_object())
        ThrowExpected("an object", where);
    // The path grows with each level, so an error can name "save.items[2].count".
    if (const auto found = object.find(name); found != object.end())
        member = FromJson<T>(*found, where + "." + name);
}

template <class T>
T IntegerFromJson(const Json& json, const std::string& where) {
    // Non-negative numbers are parsed as unsigned and must be tested as such, since one above the
    // signed 64-bit range would wrap in the other branch. For int, 3000000000 is refused as out of
    // range, and 2.0 because it is not stored as an integer.
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<T>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
    if (!fits)
        ThrowExpected("a whole number in range", where);
    return json.get<T>();
}

template <class T>
T ListFromJson(const Json& json, const std::string& where) {
    if (!json.is_array())
        ThrowExpected("a list", where);
    T list{};
    // A vector takes the size of the JSON list. A std::array cannot be resized, so its length must
    // match: two elements for an array of three give "a list of 3".
    if constexpr (requires { list.resize(0); })
        list.resize(json.size());
    if (list.size() != json.size())
        ThrowExpected(fmt::format("a list of {}", list.size()), where);
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i] = FromJson<typename T::value_type>(json[i], fmt::format("{}[{}]", where, i));
    return list;
}

} // namespace Detail

/// Calls `visit` with the descriptor (`name`, `pointer`) of each member.
template <Detail::Record T, class Visitor>
void ForEachMember(Visitor visit) {
    // Asks for public members without mod_inherited, so those of a base class are not visited.
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(visit);
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::same_as<T, BigInteger>) {
        return Json::object({{"stringValue", value.str()}});
    } else if constexpr (Detail::Shared<T>) {
        // A null pointer is written as a default element, so reading it back gives an object and
        // not null.
        return value ? ToJson(*value) : ToJson(typename T::element_type());
    } else if constexpr (Detail::Record<T>) {
        // Starts as an object, not as null, because ReadMember refuses anything else. An empty
        // optional leaves its key out, and reading then keeps the member's default.
        Json object = Json::object();
        ForEachMember<T>([&](auto member) {
            const auto& field = value.*member.pointer;
            if constexpr (!Detail::Optional<std::decay_t<decltype(field)>>)
                object[member.name] = ToJson(field);
            else if (field)
                object[member.name] = ToJson(*field);
        });
        return object;
    } else {
        Json list = Json::array();
        for (const auto& element : value)
            list.push_back(ToJson(element));
        return list;
    }
}

/// Throws `DataError` with the path to the offending value, which begins with `where`.
template <class T>
T FromJson(const Json& json, const std::string& where) {
    // Must precede the integral branch, since bool is an integral type too. Likewise std::string
    // is caught before the last branch, which takes any remaining type for a list.
    if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean())
            Detail::ThrowExpected("true or false", where);
        return json.get<bool>();
    } else if constexpr (std::integral<T>) {
        return Detail::IntegerFromJson<T>(json, where);
    } else if constexpr (std::floating_point<T>) {
        // The range is compared as double, before narrowing: 1e39 is refused for float. Whole
        // numbers pass as well.
        if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<T>::max())
            Detail::ThrowExpected("a number", where);
        return json.get<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.is_string())
            Detail::ThrowExpected("a text", where);
        return json.get<std::string>();
    } else if constexpr (std::same_as<T, BigInteger>) {
        return Detail::BigIntegerFromJson(json, where);
    } else if constexpr (Detail::Optional<T>) {
        return FromJson<typename T::value_type>(json, where);
    } else if constexpr (Detail::Shared<T>) {
        return std::make_shared<typename T::element_type>(FromJson<typename T::element_type>(json, where));
    } else if constexpr (Detail::Record<T>) {
        T record{};
        ForEachMember<T>([&](auto member) { Detail::ReadMember(json, member.name, record.*member.pointer, where); });
        return record;
    } else if constexpr (Detail::Point<T>) {
        T point{};
        Detail::ReadMember(json, "x", point.x, where);
        Detail::ReadMember(json, "y", point.y, where);
        return point;
    } else {
        return Detail::ListFromJson<T>(json, where);
    }
}

template <class T>
void SaveWriter::Write(std::string_view key, const T& value) {
    // The right side is evaluated first, so a conversion that throws never reaches Slot.
    Slot(key) = ToJson(value);
}

} // namespace Torv
