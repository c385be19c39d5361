#pragma once

#include "engine/text/LiveText.h"

#include <string>

namespace Torv::App::TextUtility {

/// Turns the game's markup into rich text: "#ID#" becomes the linked icons of a facility group, or the one icon of
/// that name; "[$…]" is blue, "[*…]" red, "[!…]" orange and "[…]" yellow. Unclosed markup stays as it is.
std::string ConvertTagText(std::string text);
/// The same, done again whenever the text is followed again.
LiveText LiveTagText(LiveText text);

} // namespace Torv::App::TextUtility
