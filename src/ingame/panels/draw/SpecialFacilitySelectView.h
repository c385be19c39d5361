#pragma once

#include "ingame/panels/draw/FacilityCardScreen.h"

namespace Torv::App::InGame::View {

/// The card of a bought capsule: choose it, skip it or replace first. No re-draw and no hold.
class SpecialFacilitySelectView : public FacilityCardScreen {
public:
    static constexpr int k_skip = -1;
    static constexpr int k_replace = -2;

    using Parts = FacilityCardScreen::Parts;

    explicit SpecialFacilitySelectView(const Parts& parts) : FacilityCardScreen(parts) {}

    /// Builds the cards anew when `isShow`, else shows the last ones again; `isReplace` shows one replace token spent.
    Task<> SetupTask(Data::UpgradeFacilityArgs args, bool isShow, bool isReplace);
    /// The entry index of the chosen card, k_skip or k_replace; closes the panel.
    Task<int> SelectFacilityTask();

    const Parts& GetParts() const { return m_screen; }

protected:
    void OnPeekOpened() override;
};

} // namespace Torv::App::InGame::View
