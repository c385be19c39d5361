#pragma once

#include "core/settings/GroundSetting.h"
#include "core/settings/ItemSetting.h"
#include "core/settings/SpecialSetting.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/LightedGaugeUI.h"

namespace Torv::App::InGame::View {

/// The card that explains an item, a special or a ground. Each overload ignores a null row.
class ItemStatusUI : public Component {
public:
    ItemStatusUI(Label& titleText, Label& descriptionText, UI::Common::LightedGaugeUI* rarityGaugeUI, Image& image)
        : m_titleText(titleText), m_descriptionText(descriptionText), m_rarityGaugeUI(rarityGaugeUI), m_image(image) {}

    /// `statusText` takes the place of "{0}" in the description; the empty text removes it.
    Task<> Setup(const Settings::ItemData* itemData, std::string statusText);
    /// Leave the rarity lamps as they are.
    Task<> Setup(const Settings::SpecialData* specialData);
    Task<> Setup(const Settings::GroundData* groundData);

private:
    Task<> Fill(LiveText title, LiveText description, std::string address);

    Label& m_titleText;
    Label& m_descriptionText;
    UI::Common::LightedGaugeUI* m_rarityGaugeUI;
    Image& m_image;
};

/// An item card in the game's look, filling a node of `size` under `parent`. Its node is the card's root. A card
/// that only ever shows specials or grounds has no rarity lamps.
ItemStatusUI& AddItemStatusCard(Node& parent, std::string name, Vec2 size, bool hasRarity = true);

/// One row of a level's own items: the item's picture and description.
class LevelItemUI : public Component {
public:
    LevelItemUI(Image& itemImage, Label& descriptionText)
        : m_itemImage(itemImage), m_descriptionText(descriptionText) {}

    /// An unknown item leaves the row as it was.
    Task<> SetupTask(std::string itemID);

private:
    Image& m_itemImage;
    Label& m_descriptionText;
};

/// The height of a level rule's row: room for three lines of its text.
inline constexpr float k_levelItemRowHeight = 124;
/// A row for a list of `width`; a narrow list gives its rows more `height`.
LevelItemUI& AddLevelItemRow(Node& parent, std::string name, float width, float height = k_levelItemRowHeight);

} // namespace Torv::App::InGame::View
