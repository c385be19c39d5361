/*
 * Holds one ability row against the shape of its kind and collects the faults as text instead of
 * stopping at the first. CheckRowValues hands each column to CheckList, which asks the matching
 * Expected overload about every entry, while CheckRowOwner compares the owner with what the type
 * and the target need. An empty result means that no fault was found.
 */
#include "abilities/common/RowCheck.h"

#include "core/run/ResourceType.h"
#include "core/settings/FacilitySetting.h"
#include "core/settings/ItemSetting.h"
#include "model/ModelFwd.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Torv::App::InGame::Model {

namespace {

// The whole text must be used up: "12" passes as an int, but "12a" and "1.5" leave characters over
// and fail, as does an empty text. The finite test turns away "inf" and "nan", which from_chars
// accepts for floats.
template <class Number>
bool Parses(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

/// What the text should have been; empty when it is right.
std::string_view Expected(ValueKind kind, const std::string& text) {
    if (kind == ValueKind::Int && !Parses<int>(text))
        return "an integer";
    if (kind == ValueKind::Float && !Parses<float>(text))
        return "a number";
    return {};
}

std::string_view Expected(NameKind kind, const std::string& name) {
    switch (kind) {
    case NameKind::Resource:
        return ParseEnum<ResourceType>(name) ? "" : "a resource";
    case NameKind::Token:
        return ParseEnum<TokenType>(name) ? "" : "a token";
    case NameKind::Facility:
        return FacilitySetting::Instance()->FindFacilityData(name) ? "" : "a facility";
    case NameKind::Item:
        return ItemSetting::Instance()->FindItemData(name) ? "" : "an item";
    case NameKind::Ability:
        return AbilitySetting::Instance()->FindAbilityData(name) ? "" : "an ability";
    // Any text will do for an entry of this kind.
    case NameKind::Unread:
        break;
    }
    return {};
}

// Walks to the end of the longer list. With two leading kinds, a single entry gets index 1
// reported as missing, while a third entry is held against `rest`.
template <class Kind>
void CheckList(const AbilityData& row, std::string_view column, const std::vector<std::string>& entries,
               const std::vector<Kind>& leading, Kind rest, std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < std::max(entries.size(), leading.size()); ++i) {
        if (i >= entries.size()) {
            faults.push_back(fmt::format("Ability {}: {}[{}] is missing", row.ID, column, i));
        } else if (const auto expected = Expected(i < leading.size() ? leading[i] : rest, entries[i]);
                   !expected.empty()) {
            faults.push_back(
                fmt::format("Ability {}: {}[{}] \"{}\" is not {}", row.ID, column, i, entries[i], expected));
        }
    }
}

bool SelectsByID(AbilityTargetType target) {
    using enum AbilityTargetType;
    return target == FacilityID || target == AroundFacilityID || target == Around8FacilityID ||
           target == HorizontalID || target == VerticalID;
}

} // namespace

std::vector<std::string> CheckRowValues(const AbilityData& row, const RowShape& shape) {
    std::vector<std::string> faults;
    // Values beyond the shape's own must still be finite numbers.
    CheckList(row, "TypeValues", row.TypeValues, shape.Values, ValueKind::Float, faults);
    CheckList(row, "TypeTargetValues", row.TypeTargetValues, shape.Names, shape.MoreNames, faults);
    // The one leading kind makes an empty TargetValues a fault, so these targets need at least one
    // known facility.
    if (SelectsByID(row.TargetType))
        CheckList(row, "TargetValues", row.TargetValues, {NameKind::Facility}, NameKind::Facility, faults);
    if (shape.IsForFacilitiesOnly && row.TargetType == AbilityTargetType::CharacterAll)
        faults.push_back(fmt::format("Ability {}: {} has no value for workers, so it cannot target CharacterAll",
                                     row.ID, EnumName(row.Type)));
    return faults;
}

std::vector<std::string> CheckRowOwner(const AbilityData& row, const RowShape& shape, OwnerKind owner) {
    std::vector<std::string> faults;
    const auto need = [&](std::string_view what, std::string_view whom) {
        faults.push_back(fmt::format("Ability {}: {} needs {} as its owner", row.ID, what, whom));
    };
    const bool hasTile = owner == OwnerKind::Facility || owner == OwnerKind::Ground;
    // A shape has a single need, so at most one of these three tests adds a fault; the target test
    // below can add a second.
    if (shape.Owner == OwnerNeed::Tile && !hasTile)
        need(EnumName(row.Type), "a facility or a ground");
    if (shape.Owner == OwnerNeed::Facility && owner != OwnerKind::Facility)
        need(EnumName(row.Type), "a facility");
    if (shape.Owner == OwnerNeed::Item && owner != OwnerKind::Item)
        need(EnumName(row.Type), "an item");
    // Relies on the order of the enum: a target declared after SelfFacility counts as needing a
    // tile.
    if (row.TargetType > AbilityTargetType::SelfFacility && !hasTile)
        need(EnumName(row.TargetType), "a facility or a ground");
    return faults;
}

} // namespace Torv::App::InGame::Model
