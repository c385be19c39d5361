#pragma once

#include "core/settings/FacilityLevelSetting.h"
#include "core/settings/GroundSetting.h"
#include "engine/scene/ClipPlayer.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteRenderer.h"
#include "ui/widgets/CustomNumberTextUI.h"

namespace Torv::App::InGame::View {

/// A facility on its tile: its picture on a stand, with its countdown and enhancement count.
class FacilityView : public Component {
public:
    struct Parts {
        Node& facilityTrans;
        SpriteRenderer& facilitySprite;
        SpriteRenderer& standSprite;
        Label& countdownText;
        Label& enhanceText;
        ClipPlayer& animation;
    };

    explicit FacilityView(Parts parts);

    /// The stand's address for that row and level.
    static std::string StandAddress(const Settings::FacilitySetting::FacilityData& data, int level);

    /// Completes when the stand and the picture have loaded.
    Task<> SetupTask(const Settings::FacilitySetting::FacilityData* data, int level, std::string spriteAddress);
    /// The punch of a payout; completes at once. A new punch first completes the last.
    Task<> DoStagingTask();
    /// The hop of an ability; a new hop first completes the last.
    void UseInfluenceAbility();
    void SetCountdown(int count);
    /// Hidden at 0 or below.
    void SetEnhanceCountText(int count);
    /// Shakes, then destroys the view: gone 0.6 s of real time later.
    Task<> RemoveTask();
    void PlayEnhanceEffect();

    std::string ID;
    const Settings::FacilitySetting::FacilityData* FacilityData = nullptr;
    const Settings::FacilityLevelData* FacilityLevelData = nullptr;

    Node& FacilityTrans() const { return m_parts.facilityTrans; }
    SpriteRenderer& FacilitySprite() const { return m_parts.facilitySprite; }
    SpriteRenderer& StandSprite() const { return m_parts.standSprite; }
    Label& CountdownText() const { return m_parts.countdownText; }
    Label& EnhanceText() const { return m_parts.enhanceText; }

protected:
    void OnAttach() override;

private:
    Parts m_parts;
    CustomNumberTextUI* m_enhanceText = nullptr;
    Tween m_tweener;
    Tween m_influenceSequence;
};

/// Shakes a tile's picture sideways with the destroy sound, then destroys `view`'s node.
Task<> RemoveTileObjectTask(Handle<Node> view, Handle<Node> moving);

} // namespace Torv::App::InGame::View
