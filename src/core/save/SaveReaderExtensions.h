#pragma once

#include "engine/storage/DataError.h"
#include "engine/storage/SaveStore.h"

#include <algorithm>

namespace Torv::Core {

/// The saved value, or the default when the key is absent. Throws `DataError` when the value does not convert.
template <class T>
T SafeReadValue(const SaveReader& reader, std::string_view key, T defaultValue) {
    return reader.Exists(key) ? reader.Read<T>(key) : std::move(defaultValue);
}

/// The saved option, or the default when it is absent or does not convert.
template <class T>
T ReadOption(const SaveReader& reader, std::string_view key, T defaultValue) {
    try {
        return SafeReadValue(reader, key, defaultValue);
    } catch (const DataError&) {
        return defaultValue;
    }
}

/// As above, brought within [min, max] as a slider or a list keeps its value within its range.
template <class T>
T ReadOption(const SaveReader& reader, std::string_view key, T defaultValue, T min, T max) {
    return std::clamp(ReadOption(reader, key, defaultValue), min, max);
}

} // namespace Torv::Core
