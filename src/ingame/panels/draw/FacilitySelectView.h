#pragma once

#include "ingame/panels/draw/FacilityCardScreen.h"

namespace Torv::App::InGame::View {

class TileInfoPanelView;

/// The screen of a facility draw: the drawn facilities as cards, skip, re-draw, replace, the level-2 preview and a look
/// over the board. It answers with a number and never talks to the model.
class FacilitySelectView : public FacilityCardScreen {
public:
    static constexpr int k_skip = -1;
    static constexpr int k_relottery = -2;
    static constexpr int k_replace = -3;

    struct Parts : FacilityCardScreen::Parts {
        RelotteryButtonView* relotteryButtonView = nullptr;
    };

    explicit FacilitySelectView(Parts parts) : FacilityCardScreen(parts), m_parts(parts) {}

    /// Opens the screen, or shows it again over the cards already built when not `isShow`. Completes when the cards
    /// have arrived and the controls are shown. `holdEvent` receives the entry index of each hold press.
    Task<> SetupTask(Data::UpgradeFacilityArgs args, bool isShow, bool isRelottery, bool isReplace,
                     std::function<void(int)> holdEvent);
    /// The entry index of the chosen card, or k_skip, k_relottery or k_replace. A deal without cards offers only
    /// those three.
    Task<int> SelectFacilityAsync();
    /// The held mark of the card of entry `index`.
    void SetHold(int index, bool isHold);

    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;
    void OnPeekClosed() override;

private:
    Parts m_parts;
    TileInfoPanelView* m_tileInfoPanelView = nullptr;
};

} // namespace Torv::App::InGame::View
