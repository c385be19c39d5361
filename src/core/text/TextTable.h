#pragma once

#include "engine/text/LiveText.h"

#include <string>
#include <string_view>

/// The player-visible texts in the current locale, markup unconverted. A missing entry is the empty text, and is
/// logged as a warning, except for an explanation: most icons and facilities have none.
namespace Torv::App::TextTable {

std::string GetUIText(std::string_view key);
std::string GetFacilityName(std::string_view key);
/// By the ID of a facility-level row.
std::string GetFacilityDescription(std::string_view key);
std::string GetItemName(std::string_view key);
std::string GetItemDescription(std::string_view key);
std::string GetSpecialName(std::string_view key);
std::string GetSpecialDescription(std::string_view key);
/// Empty, without a warning, for a key that has no explanation.
std::string GetCommentaryText(std::string_view key);
std::string GetGroundName(std::string_view key);
std::string GetGroundDescription(std::string_view key);
std::string GetDialogueText(std::string_view key);

/// What one of the above gives for `key`, followed again after each change of locale:
/// `label.SetText(Follow(GetItemName, id))`.
LiveText Follow(std::string (*get)(std::string_view), std::string key);

} // namespace Torv::App::TextTable
