#pragma once

#include "ingame/panels/draw/FacilitySelectUI.h"
#include "model/events/DrawEvents.h"

namespace Torv::App::InGame::View {

class TokenView;
class RewordEffectManager;

/// The card of a bought capsule: choose it, skip it or replace first. No re-draw and no hold.
class SpecialFacilitySelectView : public Component {
public:
    static constexpr int k_skip = -1;
    static constexpr int k_replace = -2;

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
        ReplaceButtonView* replaceButtonView = nullptr;
    };

    explicit SpecialFacilitySelectView(Parts parts) : m_parts(parts) {}

    /// Builds the cards anew when `isShow`, else shows the last ones again; `isReplace` shows one replace token spent.
    Task<> SetupTask(Data::UpgradeFacilityArgs args, bool isShow, bool isReplace);
    /// The entry index of the chosen card, k_skip or k_replace; closes the panel.
    Task<int> SelectFacilityTask();

    const std::vector<FacilitySelectUI*>& Cards() const { return m_facilitiySelectUIs; }
    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;
    void OnDestroy() override { m_disposables.Dispose(); }

private:
    Parts m_parts;
    std::vector<FacilitySelectUI*> m_facilitiySelectUIs;
    SubscriptionBag m_disposables;
    bool m_isEnhance = false;
    TokenView* m_tokenView = nullptr;
    RewordEffectManager* m_rewordEffectManager = nullptr;
};

} // namespace Torv::App::InGame::View
