/*
 * Gives each kind of text its own string table and getter. Most getters share GetText, while
 * GetCommentaryText makes its own lookup because its entries are optional. Follow binds one getter
 * to a key, so that the text can be fetched again later.
 */
#include "core/text/TextTable.h"

#include "engine/text/Localization.h"

namespace Torv::App::TextTable {
namespace {

// An empty key yields an empty text without a lookup, so fields left blank cause no warning about
// a missing entry.
std::string GetText(std::string_view tableName, std::string_view entryName) {
    return entryName.empty() ? std::string() : Localization::Get(tableName, entryName);
}

} // namespace

std::string GetUIText(std::string_view key) {
    return GetText("UIText", key);
}

std::string GetFacilityName(std::string_view key) {
    return GetText("FacilityTitle", key);
}

std::string GetFacilityDescription(std::string_view key) {
    return GetText("FacilityDescription", key);
}

std::string GetItemName(std::string_view key) {
    return GetText("ItemTitle", key);
}

std::string GetItemDescription(std::string_view key) {
    return GetText("ItemDescription", key);
}

std::string GetSpecialName(std::string_view key) {
    return GetText("SpecialTitle", key);
}

std::string GetSpecialDescription(std::string_view key) {
    return GetText("SpecialDescription", key);
}

std::string GetCommentaryText(std::string_view key) {
    // Only some icons have an explanation; a link to a facility shows the facility instead.
    return key.empty() ? std::string() : Localization::GetIfAny("CommentaryText", key);
}

std::string GetGroundName(std::string_view key) {
    return GetText("GroundTitle", key);
}

std::string GetGroundDescription(std::string_view key) {
    return GetText("GroundDescription", key);
}

std::string GetDialogueText(std::string_view key) {
    return GetText("Dialogue", key);
}

// The callable owns its copy of the key, so the caller's string may go away. It stores the getter
// rather than its result, which is what lets a later resolve give the new locale's text.
LiveText Follow(std::string (*get)(std::string_view), std::string key) {
    return [get, key = std::move(key)] { return get(key); };
}

} // namespace Torv::App::TextTable
