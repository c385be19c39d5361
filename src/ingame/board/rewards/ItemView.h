#pragma once

#include "core/settings/ItemSetting.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace Torv {

/// One item's icon: on the item bar, and wherever else items are listed.
class ItemView : public Component {
public:
    static constexpr const char* k_template = "Prefabs/Item/ItemUI.prefab";

    ItemView(Image& itemImage, Label& countdownText) : m_itemImage(itemImage), m_countdownText(countdownText) {}

    /// Shows the item's picture, with the pop-up sound when `isPlaySE`, and completes when its punch ends.
    Task<> SetupTask(const App::Settings::ItemSetting::ItemData* itemData, bool isPlaySE);
    /// Shakes the icon away and destroys it.
    Task<> RemoveTask();
    /// Punches the icon; completes at once.
    Task<> UseAbilityTask();
    /// Hops in place; a new hop first completes the last.
    void UseInfluenceAbility();
    /// Stays until the next countdown.
    void SetCountdown(const BigInteger& value);

    /// Clicks and pointer entries while the icon shows an item; pointer exits always.
    Stream<ItemView*> OnSelectButton();
    Stream<ItemView*> OnFocusButton();
    Stream<ItemView*> OnExitFocusButton();

    const App::Settings::ItemSetting::ItemData* itemData() const { return m_itemData; }
    /// The rectangle that moves in every tween: the image's.
    Node& rectTransform() const { return m_itemImage.GetNode(); }
    Image& ItemImage() const { return m_itemImage; }
    Label& CountdownText() const { return m_countdownText; }

private:
    Image& m_itemImage;
    Label& m_countdownText;
    Tween m_tweener;
    Tween m_influenceSequence;
    const App::Settings::ItemSetting::ItemData* m_itemData = nullptr;
};

} // namespace Torv
