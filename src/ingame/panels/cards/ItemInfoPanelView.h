#pragma once

#include "ingame/board/rewards/ItemViewManager.h"
#include "ingame/cards/ItemStatusUI.h"
#include "model/events/ItemEvents.h"

namespace Torv::App::InGame::View {

/// The hover card of the item bar: it reports which item has the pointer, and shows the model's answer beside it.
class ItemInfoPanelView : public Component {
public:
    ItemInfoPanelView(Node& panel, ItemStatusUI& itemInfoPanelUI, float leftPadding)
        : m_panel(panel), m_itemInfoPanelUI(itemInfoPanelUI), m_leftPadding(leftPadding) {}

    /// The ID of each item that receives the focus.
    Stream<std::string> OnFocusItem() const { return m_onForcusItemSubject; }
    /// Shows the card beside the focused icon; an answer that comes after the pointer left is dropped.
    Task<> ShowItemInfoPanelTask(Data::ShowItemInfoPanelArgs args);

protected:
    void Start() override;

private:
    Node& m_panel;
    ItemStatusUI& m_itemInfoPanelUI;
    float m_leftPadding;
    ItemViewManager* m_itemViewManager = nullptr;
    Handle<ItemView> m_selectItem;
    Subject<std::string> m_onForcusItemSubject;
};

} // namespace Torv::App::InGame::View
