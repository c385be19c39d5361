#pragma once

#include "ingame/panels/draw/FacilitySelectUI.h"
#include "model/events/DrawEvents.h"

namespace Torv::App::InGame::View {

class TokenView;
class RewordEffectManager;
class TileInfoPanelView;

/// The screen of a facility draw: the drawn facilities as cards, skip, re-draw, replace, the level-2 preview and a look
/// over the board. It answers with a number and never talks to the model.
class FacilitySelectView : public Component {
public:
    static constexpr int k_skip = -1;
    static constexpr int k_relottery = -2;
    static constexpr int k_replace = -3;

    struct Parts {
        Node* facilitySelectViewRoot = nullptr;
        Node* facilitySelectUIGroup = nullptr;
        Node* buttonUIGroup = nullptr;
        TorvButton* showTileViewButton = nullptr;
        MapViewUI* mapViewUI = nullptr;
        TorvButton* cancelButton = nullptr;
        Node* enhanceCheckBox = nullptr;
        Node* enhanceCheckMark = nullptr;
        TorvButton* skipButton = nullptr;
        RelotteryButtonView* relotteryButtonView = nullptr;
        ReplaceButtonView* replaceButtonView = nullptr;
    };

    explicit FacilitySelectView(Parts parts) : m_parts(parts) {}

    /// Opens the screen, or shows it again over the cards already built when not `isShow`. Completes when the cards
    /// have arrived and the controls are shown. `holdEvent` receives the entry index of each hold press.
    Task<> SetupTask(Data::UpgradeFacilityArgs args, bool isShow, bool isRelottery, bool isReplace,
                     std::function<void(int)> holdEvent);
    /// The entry index of the chosen card, or k_skip, k_relottery or k_replace. A deal without cards offers only
    /// those three.
    Task<int> SelectFacilityAsync();
    /// The held mark of the card of entry `index`.
    void SetHold(int index, bool isHold);

    const std::vector<FacilitySelectUI*>& Cards() const { return m_facilitiySelectUIs; }
    const Parts& GetParts() const { return m_parts; }
    bool IsEnhance() const { return m_isEnhance; }

protected:
    void Awake() override;
    void OnDestroy() override { m_disposables.Dispose(); }

private:
    void ToggleEnhance();

    Parts m_parts;
    std::vector<FacilitySelectUI*> m_facilitiySelectUIs;
    SubscriptionBag m_disposables;
    bool m_isEnhance = false;
    TokenView* m_tokenView = nullptr;
    RewordEffectManager* m_rewordEffectManager = nullptr;
    TileInfoPanelView* m_tileInfoPanelView = nullptr;
};

/// Lays out a row of cards around the template's place: `count` cards `width` apart from centre to centre.
float CardRowOffset(int slot, int count, float width);

} // namespace Torv::App::InGame::View
