/*
 * Fills the sprites and labels of a facility node that has already been built, and plays its short
 * animations. SetupTask stores the row and the level data first and then loads both pictures
 * together. The punch and the hop are two tweens on the same body node, each kept in its own
 * member so that it can be completed before the next. Removal goes through a free function that
 * works on node handles, which lets grounds use it too.
 */
#include "ingame/board/scenery/FacilityView.h"

#include "engine/runtime/Runtime.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/audio/AudioManager.h"

namespace Torv::App::InGame::View {

FacilityView::FacilityView(Parts parts) : m_parts(parts) {}

void FacilityView::OnAttach() {
    m_enhanceText = &GetNode().Add<CustomNumberTextUI>(m_parts.enhanceText);
}

std::string FacilityView::StandAddress(const Settings::FacilitySetting::FacilityData& data, int level) {
    // Stand 2 serves levels above 1, and Rarity 4 from level 1 on. A level 1 row with Rarity 4 and
    // IsWork gives FacilityStand2_Work.png.
    const char* number = level > 1 || data.Rarity == 4 ? "2" : "1";
    return fmt::format("Sprite/Facility/Stand/FacilityStand{}{}.png", number, data.IsWork ? "_Work" : "");
}

Task<> FacilityView::SetupTask(const Settings::FacilitySetting::FacilityData* data, int level,
                               std::string spriteAddress) {
    // Without a row the view keeps the ID, data and pictures it had.
    if (!data)
        co_return;
    ID = data->ID;
    FacilityData = data;
    const auto* levels = Settings::FacilityLevelSetting::Instance();
    FacilityLevelData = levels ? levels->FindFacilityLevelData(data->ID, level) : nullptr;
    std::vector<Task<>> loads;
    loads.push_back(Core::LoadSpriteTask(m_parts.standSprite, StandAddress(*data, level)));
    loads.push_back(Core::LoadSpriteTask(m_parts.facilitySprite, spriteAddress));
    co_await WhenAll(std::move(loads));
}

Task<> FacilityView::DoStagingTask() {
    m_tweener.Complete();
    m_tweener = Tweens::PunchScale(m_parts.facilityTrans, {0, 0.5f}, 0.3f, 2, 0).SetUnscaled();
    co_return;
}

void FacilityView::UseInfluenceAbility() {
    // The hop lands on the position read below. Completing the last hop first keeps a point in
    // mid-air from becoming the new landing place.
    m_influenceSequence.Complete();
    Node& node = m_parts.facilityTrans;
    // The board is measured in canvas units: a tenth of a tile reads as a hop.
    constexpr float k_hopHeight = 15;
    m_influenceSequence =
        Tweens::JumpWorld(node, node.WorldPosition(), k_hopHeight, 3, 0.6f).SetEase(Ease::Linear).SetUnscaled();
}

void FacilityView::SetCountdown(int count) {
    m_parts.countdownText.SetText(std::to_string(count));
    m_parts.countdownText.GetNode().SetActive(true);
}

void FacilityView::SetEnhanceCountText(int count) {
    Node& node = m_parts.enhanceText.GetNode();
    if (count <= 0) {
        node.SetActive(false);
        return;
    }
    m_enhanceText->SetValue(count);
    node.SetActive(true);
}

Task<> FacilityView::RemoveTask() {
    return RemoveTileObjectTask(Handle<Node>(GetNode()), Handle<Node>(m_parts.facilityTrans));
}

void FacilityView::PlayEnhanceEffect() {
    m_parts.animation.Play("Enhance");
}

Task<> RemoveTileObjectTask(Handle<Node> view, Handle<Node> moving) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySE(SEKey::FacilityDestroy, true);
    if (moving) {
        // A tenth of a tile reads as a shake.
        constexpr float k_shake = 15;
        co_await Tweens::PunchPosition(*moving, {k_shake, 0}, 0.4f, 31, 0).SetEase(Ease::Linear).SetUnscaled();
    }
    co_await DelayUnscaled(0.2f);
    if (view)
        view->Destroy();
}

} // namespace Torv::App::InGame::View
