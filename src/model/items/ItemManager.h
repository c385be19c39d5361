#pragma once

#include "core/save/InterruptionData.h"
#include "model/GameLogicContext.h"
#include "model/items/ItemBase.h"

namespace Torv::App::InGame::Model {

/// A list of held items, in the order added. Adding publishes nothing: the caller reports the new item.
class ItemManager {
public:
    void Setup(GameLogicContext& context) { m_context = &context; }
    void Clear();

    const std::vector<std::unique_ptr<ItemBase>>& Items() const { return m_items; }
    int NextIndex() const { return static_cast<int>(m_items.size()); }
    ItemBase* FindItemByID(std::string_view id) const;

    /// Null for an unknown ID. `isAddPlayData` enters the item in the run record.
    ItemBase* AddItem(const std::string& itemID, bool isAddPlayData);
    /// Rebuilds a saved item; the board must be rebuilt first.
    ItemBase* SetupContinueItem(const ItemInterruptionData& data);
    /// Does nothing for an item that is not held. The result is readable until the frame's end.
    ItemBase* RemoveItem(ItemBase* item);

private:
    ItemBase* Hold(std::unique_ptr<ItemBase> item);

    std::vector<std::unique_ptr<ItemBase>> m_items;
    GameLogicContext* m_context = nullptr;
};

} // namespace Torv::App::InGame::Model
