/*
 * Fills item, special and ground cards, and the rows for a level's own items. The card overloads
 * turn their row into a title, a description and a picture address, which one shared step writes
 * to the widgets. Titles and descriptions are handed over as live texts built from the row's ID
 * rather than as finished strings.
 */
#include "ingame/cards/ItemStatusUI.h"

#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "ingame/cards/CardText.h"

namespace Torv::App::InGame::View {

using namespace Settings;

Task<> ItemStatusUI::Setup(const ItemData* itemData, std::string statusText) {
    if (!itemData)
        return {};
    // Null on a card built without rarity lamps.
    if (m_rarityGaugeUI)
        m_rarityGaugeUI->SetValue(itemData->Rarity);
    return Fill(
        TextTable::Follow(TextTable::GetItemName, itemData->ID),
        [id = itemData->ID, statusText = std::move(statusText)] {
            // Looks the description up by a captured ID and puts the status text in each time it
            // is evaluated, so the lambda needs neither the row pointer nor the caller's string
            // later.
            return CardText::Description(TextTable::GetItemDescription(id), statusText);
        },
        ItemSetting::GetSpriteAddress(*itemData));
}

Task<> ItemStatusUI::Setup(const SpecialData* specialData) {
    if (!specialData)
        return {};
    return Fill(TextTable::Follow(TextTable::GetSpecialName, specialData->ID),
                TextUtility::LiveTagText(TextTable::Follow(TextTable::GetSpecialDescription, specialData->ID)),
                SpecialSetting::GetSpriteAddress(*specialData));
}

Task<> ItemStatusUI::Setup(const GroundData* groundData) {
    if (!groundData)
        return {};
    return Fill(TextTable::Follow(TextTable::GetGroundName, groundData->ID),
                TextUtility::LiveTagText(TextTable::Follow(TextTable::GetGroundDescription, groundData->ID)),
                GroundSetting::GetSpriteAddress(*groundData));
}

Task<> ItemStatusUI::Fill(LiveText title, LiveText description, std::string address) {
    m_titleText.SetText(std::move(title));
    m_descriptionText.SetText(std::move(description));
    LoadCardPicture(m_image, address);
    return {};
}

Task<> LevelItemUI::SetupTask(std::string itemID) {
    const auto* item = ItemSetting::Instance()->FindItemData(itemID);
    if (!item) {
        Log::Error("{} のアイテムデータがありません。", itemID);
        return {};
    }
    LoadCardPicture(m_itemImage, ItemSetting::GetSpriteAddress(*item));
    m_descriptionText.SetText([id = item->ID] { return CardText::Description(TextTable::GetItemDescription(id), ""); });
    return {};
}

} // namespace Torv::App::InGame::View
