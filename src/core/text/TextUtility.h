#pragma once

#include "engine/text/LiveText.h"

#include <string>
#include <string_view>

namespace Torv::App::TextUtility {

/// Turns the game's markup into rich text: "#ID#" becomes the linked icons of a facility group, or the one icon of
/// that name; "[$…]" is blue, "[*…]" red, "[!…]" orange and "[…]" yellow. Unclosed markup stays as it is.
std::string ConvertTagText(std::string text);
/// The same, done again whenever the text is followed again.
LiveText LiveTagText(LiveText text);

/// A level's name in the current language, as the game-mode window gives it: "Level 2" for the second normal level
/// that the town offers, the first line of a special level's text without its brackets, "Tutorial", "Challenge". The
/// saves keep the ID; a level that the master data lacks is shown by it.
std::string LevelName(std::string_view levelID, std::string_view townID);

/// A multiplier as every language writes it: "×1.5", "×2".
std::string MultiplierText(float factor);

} // namespace Torv::App::TextUtility
