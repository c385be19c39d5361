// torv-bake ART EMOJI_FONT ASSETS CONTACT_SHEET: turns the drawings and the sprite manifest into PNG files.

#include "Picture.h"

#include "engine/storage/Csv.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>

namespace Torv::Bake {
namespace {

namespace fs = std::filesystem;

/// The one size at which the emoji font has glyphs.
constexpr int k_emojiSize = 109;
constexpr int k_iconPixels = 128;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Sprites = std::map<std::string, Picture>;

// An empty file gives an empty string; only a file that cannot be opened throws.
std::string ReadText(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    return (std::stringstream() << stream.rdbuf()).str();
}

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, since it would match forever.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// Moves a "#RRGGBB" colour toward black (target 0) or white (255).
std::string Mix(const std::string& color, int target, int percent) {
    if (color.size() != 7 || color[0] != '#')
        throw std::runtime_error("not a colour: " + color);
    std::string mixed = "#";
    for (int at = 1; at < 7; at += 2) {
        const int channel = std::stoi(color.substr(at, 2), nullptr, 16);
        // Integer arithmetic, channel by channel: "#804020" at 25 percent toward 0 becomes
        // "#603018", as 128 - 32 = 96 is 60 in hex. With a percentage from 0 to 100 the result
        // stays between channel and target, so it fits two digits.
        mixed += fmt::format("{:02X}", channel + (target - channel) * percent / 100);
    }
    return mixed;
}

Picture RenderEmblem(TTF_Font* font, std::string emblem) {
    // U+FE0F is a variation selector that asks for the emoji form and has no picture of its own.
    ReplaceAll(emblem, "\uFE0F", "");
    Picture glyph(TTF_RenderUTF8_Blended(font, emblem.c_str(), {255, 255, 255, 255}));
    if (glyph.IsBlank())
        throw std::runtime_error("the emoji font lacks " + emblem);
    return glyph;
}

/// A shape is an SVG with {color}, {dark} and {light} in place of its paint, and `data-emblem="x y size"`.
Picture Compose(std::string shape, const std::string& color, const std::string& emblem, TTF_Font* font) {
    // Without a colour the shape is rendered with its text unchanged, so it should bring its own
    // paint.
    if (!color.empty()) {
        ReplaceAll(shape, "{color}", color);
        ReplaceAll(shape, "{dark}", Mix(color, 0, 25));
        ReplaceAll(shape, "{light}", Mix(color, 255, 55));
    }
    Picture picture = Picture::FromSvg(shape);
    if (emblem.empty())
        return picture;
    constexpr std::string_view k_attribute = "data-emblem=\"";
    // The numbers are in SVG units while the picture has k_density pixels per unit, so "32 24 40"
    // draws the emblem around pixel 64, 48 in a square of 80. Reading stops at the closing quote.
    const auto at = shape.find(k_attribute);
    int x = 0, y = 0, size = 0;
    if (at == std::string::npos || !(std::istringstream(shape.substr(at + k_attribute.size())) >> x >> y >> size))
        throw std::runtime_error("the shape has no place for an emblem");
    picture.Draw(RenderEmblem(font, emblem), x * Picture::k_density, y * Picture::k_density, size * Picture::k_density);
    return picture;
}

// The picture is made inside the try block, so a failure to read, parse or render it is reported
// with the address it was meant for. An address already in the map is an error, not an overwrite.
template <class Make>
void Add(Sprites& sprites, const std::string& address, Make make) {
    try {
        if (!sprites.emplace(address, make()).second)
            throw std::runtime_error("defined twice");
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", address, error.what()));
    }
}

void AddDrawings(Sprites& sprites, const fs::path& art) {
    // The address is the path relative to the art folder, so Sprite/Tree.svg there becomes
    // "Sprite/Tree.png".
    for (const auto& entry : fs::recursive_directory_iterator(art / "Sprite"))
        if (entry.path().extension() == ".svg")
            Add(sprites, entry.path().lexically_relative(art).replace_extension(".png"),
                [&] { return Picture::FromSvg(ReadText(entry.path())); });
}

/// Every CSV file in the art folder is a manifest with the columns address, shape, color and emblem.
void AddManifests(Sprites& sprites, const fs::path& art, TTF_Font* font) {
    for (const auto& entry : fs::directory_iterator(art)) {
        if (entry.path().extension() != ".csv")
            continue;
        for (const auto& [number, row] : CsvTable::Load(entry.path()).Rows) {
            // Colour and emblem may be empty cells: Compose then skips the painting or the emblem.
            Add(sprites, row.at(0),
                [&] { return Compose(ReadText(art / "shapes" / (row.at(1) + ".svg")), row.at(2), row.at(3), font); });
        }
    }
}

/// Texts show a facility inline by its picture.
void AddFacilityIcons(Sprites& sprites) {
    Sprites icons;
    for (const auto& [address, picture] : sprites) {
        if (!address.starts_with("Sprite/Facility/"))
            continue;
        // The picture is fitted into a transparent square: one of 200 × 100 becomes 128 × 64 with
        // 32 empty rows above and below.
        Picture icon(k_iconPixels, k_iconPixels);
        icon.Draw(picture, k_iconPixels / 2, k_iconPixels / 2, k_iconPixels);
        icons.emplace("Sprite/Icon/" + fs::path(address).filename().string(), std::move(icon));
    }
    // Merging keeps entries that already exist, so an icon drawn or listed under the same address
    // wins over the derived one.
    sprites.merge(icons);
}

Picture ContactSheet(const Sprites& sprites) {
    constexpr int k_cell = 104;
    constexpr int k_columns = 20;
    // The extra row leaves room for a partly filled last row and keeps the sheet from having no
    // height when there are no sprites. 45 sprites give 3 rows; 40 also give 3, the last one
    // empty.
    Picture sheet(k_cell * k_columns, k_cell * (static_cast<int>(sprites.size()) / k_columns + 1));
    sheet.Fill(0xB5, 0xD9, 0x8C);
    int index = 0;
    for (const auto& [address, picture] : sprites) {
        sheet.Draw(picture, index % k_columns * k_cell + k_cell / 2, index / k_columns * k_cell + k_cell / 2,
                   k_cell - 4);
        ++index;
    }
    return sheet;
}

// Every drawing is made before anything is saved, so a bad shape or manifest row stops the run
// with no asset written. The contact sheet comes before the facility icons are added, which keeps
// these smaller copies out of it.
void Run(const fs::path& art, const fs::path& emojiFont, const fs::path& assets, const fs::path& contactSheet) {
    const Font font(TTF_OpenFont(emojiFont.c_str(), k_emojiSize), TTF_CloseFont);
    if (!font)
        throw std::runtime_error(SDL_GetError());
    Sprites sprites;
    AddDrawings(sprites, art);
    AddManifests(sprites, art, font.get());
    ContactSheet(sprites).Save(contactSheet);
    AddFacilityIcons(sprites);
    for (const auto& [address, picture] : sprites)
        picture.Save(assets / address);
}

} // namespace
} // namespace Torv::Bake

// Exits with 0 on success, 1 when baking fails and 2 on a wrong number of arguments. Run owns the
// font, so it is closed before TTF_Quit, also when an exception leaves Run.
int main(int argc, char** argv) {
    if (argc != 5) {
        fmt::print(stderr, "usage: torv-bake ART EMOJI_FONT ASSETS CONTACT_SHEET\n");
        return 2;
    }
    int status = 0;
    TTF_Init();
    try {
        Torv::Bake::Run(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "torv-bake: {}\n", error.what());
        // The sheet is saved ahead of the assets, so a run that fails later would otherwise leave
        // one behind as if it had succeeded.
        std::filesystem::remove(argv[4]);
        status = 1;
    }
    TTF_Quit();
    return status;
}
