#pragma once

#include "engine/runtime/Palette.h"

#include <string>

/// How the cards write their texts.
namespace Torv::App::InGame::View::CardText {

/// "<color=#RRGGBB>" + text + "</color>", in the palette entry's current colour. `tail` goes between the tag and text.
std::string Colored(PaletteEntry entry, std::string_view text, std::string_view tail = "");

/// Replaces every "{0}" with `value`, literally: other braces stay as written.
std::string FillStatus(std::string text, std::string_view value);

/// A status line that the rules wrote ("(Used : 3)"), its label in the selected language whichever one it was
/// written in, so that a card left open follows a change of language.
std::string CurrentStatus(std::string statusText);

/// A description from a table: markup converted, then "{0}" filled with the status line in the selected language.
std::string Description(std::string text, std::string_view statusText);

} // namespace Torv::App::InGame::View::CardText

namespace Torv {
class Image;
}

namespace Torv::App::InGame::View {

/// The picture of a card's subject. A picture that the assets lack shows the card placeholder, with a warning.
void LoadCardPicture(Image& image, const std::string& address);

inline constexpr const char* k_placeholderSprite = "Sprite/Panels/Placeholder.png";

} // namespace Torv::App::InGame::View
