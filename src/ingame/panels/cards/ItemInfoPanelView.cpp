/*
 * Tracks which item of the bar has the focus and reports its ID, then places the card beside that
 * item when the answer arrives. The link between the two halves is m_selectItem: focus sets it,
 * losing focus clears it and hides the panel.
 */
#include "ingame/panels/cards/ItemInfoPanelView.h"

#include "engine/scene/SceneManager.h"

namespace Torv::App::InGame::View {

void ItemInfoPanelView::Start() {
    m_itemViewManager = SceneManager::Instance().Root().GetInChildren<ItemViewManager>();
    if (!m_itemViewManager)
        return;
    m_itemViewManager->OnFocusItemView()
        .Subscribe([this](ItemView* item) {
            m_selectItem = item;
            // An empty focus or an item without data still replaces the selection but sends no ID.
            if (item && item->itemData())
                m_onForcusItemSubject.OnNext(item->itemData()->ID);
        })
        .AddTo(Life());
    m_itemViewManager->OnExitFocusItemView()
        .Subscribe([this] {
            m_selectItem = nullptr;
            m_panel.SetActive(false);
        })
        .AddTo(Life());
}

Task<> ItemInfoPanelView::ShowItemInfoPanelTask(Data::ShowItemInfoPanelArgs args) {
    ItemView* item = m_selectItem.Get();
    if (!item)
        return {};
    // Beside the icon, on the board's side of the item bar, at the icon's height.
    Node& icon = item->GetNode();
    // With an icon 100 wide, a padding of 24 and a panel 500 wide, x is -(100 + 24 + 250) = -374
    // in the icon's space. The point goes through world space because icon and panel have
    // different parents.
    const Vec2 world = icon.LocalToWorld({-(icon.Size().x + m_leftPadding + m_panel.Size().x / 2), 0});
    m_panel.SetAnchoredPosition(m_panel.Parent()->WorldToLocal(world));
    // The setup runs as a task tied to this component's life and is not awaited, so the panel is
    // activated without waiting for it to finish.
    Life().Spawn(
        m_itemInfoPanelUI.Setup(Settings::ItemSetting::Instance()->FindItemData(args.itemID), args.statusText));
    m_panel.SetActive(true);
    return {};
}

} // namespace Torv::App::InGame::View
