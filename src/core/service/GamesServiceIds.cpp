/*
 * Builds service identifiers from a prefix and a level or town ID, and lets through only those
 * listed in the header's tables.
 */
#include "core/service/GamesServiceIds.h"

#include <algorithm>
#include <span>

namespace Torv {
namespace {

std::string Lookup(std::span<const std::string_view> known, std::string_view prefix, std::string_view name) {
    // "Level2" with the prefix "clear_" gives "clear_Level2", which is listed; a level that is not
    // listed gives an empty string.
    const std::string id = std::string(prefix).append(name);
    return std::ranges::find(known, id) != known.end() ? id : std::string();
}

} // namespace

std::string Achievements::ForLevel(std::string_view levelID) {
    return Lookup(All, "clear_", levelID);
}

std::string Achievements::ForTown(std::string_view townID) {
    return Lookup(All, "town_", townID);
}

// `All` here is the leaderboard table, found through the enclosing namespace of the function.
std::string Leaderboards::Normal(std::string_view townID) {
    return Lookup(All, "normal_", townID);
}

std::string Leaderboards::Challenge(std::string_view townID) {
    return Lookup(All, "challenge_", townID);
}

} // namespace Torv
