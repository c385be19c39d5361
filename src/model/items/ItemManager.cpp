/*
 * Owns the held items from creation until they are handed to Retire. A new or restored item takes
 * the current list size as its index, gets its abilities and then joins the list. Setup must
 * supply the context before an item is added or restored.
 */
#include "model/items/ItemManager.h"

#include "model/Retire.h"
#include "model/ability/IAbilityBuilder.h"
#include "model/board/LandTile.h"

#include <algorithm>

namespace Torv::App::InGame::Model {

void ItemManager::Clear() {
    // Emptying m_items first means that a teardown which reads or changes the held items cannot
    // disturb this loop.
    for (auto& item : std::exchange(m_items, {})) {
        item->RemoveAbilityAll();
        Retire(std::move(item));
    }
}

ItemBase* ItemManager::FindItemByID(std::string_view id) const {
    const auto found = std::ranges::find(m_items, id, &ItemBase::ID);
    return found == m_items.end() ? nullptr : found->get();
}

ItemBase* ItemManager::AddItem(const std::string& itemID, bool isAddPlayData) {
    auto created = ItemBuilder::CreateItem(itemID, NextIndex());
    if (!created)
        return nullptr;
    ItemBase* item = Hold(std::move(created));
    if (isAddPlayData)
        PlayData::Instance()->PlayRecordData.itemList.push_back(item->ID());
    return item;
}

ItemBase* ItemManager::SetupContinueItem(const ItemInterruptionData& data) {
    auto item = ItemBuilder::CreateItem(data.itemID, NextIndex());
    if (!item)
        return nullptr;
    // The saved counters and apply counts go in before Hold, so the abilities find them in place
    // when they are created.
    item->PermanentAbilityCount = data.permanentAbilityCount;
    item->PermanentAbilityCount2 = data.permanentAbilityCount2;
    for (const auto& applied : data.ApplyFacilityList) {
        const LandTile* tile = m_context->Tiles.At(applied.posX, applied.posY);
        // A saved entry is skipped when its tile is absent or has no facility.
        if (tile && tile->Facility())
            item->SetApplyCount(tile->Facility(), applied.count);
    }
    return Hold(std::move(item));
}

ItemBase* ItemManager::Hold(std::unique_ptr<ItemBase> item) {
    m_context->AbilityBuilder->CreateAbilities(item->ItemData().AbilityIDList, item.get(), nullptr, *m_context, false);
    return m_items.emplace_back(std::move(item)).get();
}

ItemBase* ItemManager::RemoveItem(ItemBase* item) {
    const auto find = [this, item] { return std::ranges::find(m_items, item, &std::unique_ptr<ItemBase>::get); };
    if (find() == m_items.end())
        return item;
    // Published while the item is still in the list and still has its abilities.
    m_context->OnRemoveItemSubject.OnNext({item->ID(), item->Index()});
    item->RemoveAbilityAll();
    // The teardown may have changed the list.
    if (const auto held = find(); held != m_items.end()) {
        Retire(std::move(*held));
        m_items.erase(held);
    }
    return item;
}

} // namespace Torv::App::InGame::Model
