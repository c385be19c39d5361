/*
 * Ties an item to its master-data row and index, and keeps a count per facility in a short list
 * that is searched from the front.
 */
#include "model/items/ItemBase.h"

#include "model/board/FacilityBase.h"

namespace Torv::App::InGame::Model {

void ItemBase::Setup(const ItemSetting::ItemData& itemData, int index) {
    // Only the address is kept, so the row must outlive the item.
    m_itemData = &itemData;
    m_index = index;
}

std::string ItemBase::IconAddress() const {
    return ItemSetting::GetSpriteAddress(*m_itemData);
}

std::optional<int> ItemBase::FindApplyCount(const FacilityBase* facility) const {
    for (const auto& entry : m_applyFacilityList) {
        if (facility && entry.Facility.Id() == facility->Id())
            return entry.Count;
    }
    return std::nullopt;
}

void ItemBase::SetApplyCount(FacilityBase* facility, int count) {
    for (auto& entry : m_applyFacilityList) {
        if (entry.Facility.Id() == facility->Id()) {
            entry.Count = count;
            return;
        }
    }
    // No entry matched, so this is the facility's first application.
    m_applyFacilityList.push_back({facility, count});
}

std::unique_ptr<ItemBase> ItemBuilder::CreateItem(const std::string& id, int index) {
    const auto* row = ItemSetting::Instance()->FindItemData(id);
    if (!row) {
        Log::Error("アイテム：{}が見つかりませんでした", id);
        return nullptr;
    }
    auto item = std::make_unique<ItemBase>();
    // ID(), ItemData() and IconAddress() dereference the row, so Setup has to come before them.
    item->Setup(*row, index);
    return item;
}

} // namespace Torv::App::InGame::Model
