/*
 * Parses text into a JSON object, implements the Detail helpers that are no templates, and
 * compiles the conversions of the basic types, with bad input reported as DataError.
 */
#include "engine/storage/JsonRecord.h"

#include "engine/storage/Decimal.h"

namespace Torv {

Json ParseJsonObject(std::string_view text, std::string_view name) {
    // Copying and writing JSON recurse, so depth is bounded here.
    const auto limitDepth = [name](int depth, Json::parse_event_t, Json&) {
        constexpr int maxDepth = 32;
        // This is not a Json::exception, so it passes the catch below with its message unchanged.
        if (depth > maxDepth)
            throw DataError(fmt::format("{}: nested too deeply", name));
        return true;
    };
    try {
        Json json = Json::parse(text, limitDepth);
        if (!json.is_object())
            Detail::ThrowExpected("an object", std::string(name));
        return json;
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: {}", name, error.what()));
    }
}

void Detail::ThrowExpected(std::string_view expected, const std::string& where) {
    throw DataError(fmt::format("{}: expected {}", where, expected));
}

BigInteger Detail::BigIntegerFromJson(const Json& json, const std::string& where) {
    std::string text;
    // An absent member leaves the text empty, which ParseBigInteger refuses, so it ends in the
    // same error as bad digits.
    ReadMember(json, "stringValue", text, where);
    const auto value = ParseBigInteger(text);
    if (!value)
        ThrowExpected("a whole number as \"stringValue\"", where);
    return *value;
}

// These let code link that sees just the template's declaration. Another type used that way needs
// its own line.
template bool FromJson(const Json&, const std::string&);
template int FromJson(const Json&, const std::string&);
template float FromJson(const Json&, const std::string&);
template std::string FromJson(const Json&, const std::string&);

template void SaveWriter::Write(std::string_view, const bool&);
template void SaveWriter::Write(std::string_view, const int&);
template void SaveWriter::Write(std::string_view, const float&);
template void SaveWriter::Write(std::string_view, const std::string&);

} // namespace Torv
