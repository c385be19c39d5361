/*
 * Builds the marked-up strings that cards show and loads their pictures. Description ties the text
 * steps together: it converts the table's markup, lets CurrentStatus put the status label into the
 * selected language, and gives both to FillStatus. The value goes in after the conversion, so the
 * status line itself is not converted.
 */
#include "ingame/cards/CardText.h"

#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "engine/text/Localization.h"

#include <fmt/format.h>

namespace Torv::App::InGame::View {

std::string CardText::Colored(PaletteEntry entry, std::string_view text, std::string_view tail) {
    return fmt::format("<color=#{}>{}{}</color>", Palette::ToHex(entry), tail, text);
}

std::string CardText::FillStatus(std::string text, std::string_view value) {
    constexpr std::string_view placeholder = "{0}";
    // The search resumes behind the inserted value, so a value that contains "{0}" is not filled
    // again and the loop ends.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string CardText::CurrentStatus(std::string statusText) {
    for (const char* key : {"ActivationCount", "CurrentValue"}) {
        const std::string current = "(" + TextTable::GetUIText(key);
        for (const Locale locale : k_locales) {
            const std::string* label = Localization::Find("UIText", key, locale);
            if (!label || label->empty())
                continue;
            // The opening bracket is part of the match, so the same word elsewhere in the line
            // stays.
            const std::string written = "(" + *label;
            if (written == current)
                continue;
            for (auto at = statusText.find(written); at != std::string::npos;
                 at = statusText.find(written, at + current.size()))
                statusText.replace(at, written.size(), current);
        }
    }
    return statusText;
}

std::string CardText::Description(std::string text, std::string_view statusText) {
    if (text.empty())
        return text;
    return FillStatus(TextUtility::ConvertTagText(std::move(text)), CurrentStatus(std::string(statusText)));
}

} // namespace Torv::App::InGame::View

#include "engine/scene/AssetCatalogue.h"
#include "engine/widgets/Image.h"

namespace Torv::App::InGame::View {

void LoadCardPicture(Image& image, const std::string& address) {
    // An empty address leaves the image as it is, with neither placeholder nor warning.
    if (address.empty())
        return;
    if (AssetCatalogue::Instance().HasSprite(address)) {
        image.Load(address);
        return;
    }
    Log::Warning("{} の画像がありません", address);
    image.Load(k_placeholderSprite);
}

} // namespace Torv::App::InGame::View
