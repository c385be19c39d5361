/*
 * Switches town nodes on by 1-based slot number: many at once when a run is continued, or one at a
 * time behind an animation.
 */
#include "ingame/board/tiles/TileBackGroundView.h"

#include "core/run/PlayData.h"
#include "core/run/RunLevel.h"
#include "ui/animation/ClipAnimationExtension.h"
#include "ui/audio/AudioManager.h"

namespace Torv::App::InGame::View {

void TileBackGroundView::Setup() {
    const auto* playData = Data::PlayData::TryInstance();
    if (!playData || !playData->IsContinue || playData->TownID == "RobotTown")
        return;
    // Several rows may name the same slot; activating a town twice changes nothing. Slots outside
    // 1 to SlotCount() are skipped.
    for (const auto* row : Data::PlayedStageRows())
        for (const int slot : row->AddCharacterPositions)
            if (slot >= 1 && slot <= SlotCount())
                m_cityList[slot - 1]->SetActive(true);
}

Task<> TileBackGroundView::AddCityTask(int cityPosition) {
    // Slot 1 is index 0. The animation list may be shorter than the town list, so both are
    // checked.
    const int index = cityPosition - 1;
    if (index < 0 || index >= SlotCount() || index >= std::ssize(m_animation))
        co_return;
    const Handle<ClipPlayer> animation(m_animation[index]);
    Node& city = *m_cityList[index];
    animation->GetNode().SetWorldPosition(city.WorldPosition());
    animation->Play("in");
    if (auto* audio = AudioManager::TryInstance())
        audio->PlaySE(SEKey::FacilityBuild, true);
    co_await Core::WaiteForAnimation(animation, "in");
    // The town is switched on between the two clips, so it already stands there when "out" starts.
    city.SetActive(true);
    co_await Core::AwaitablePlay(animation, "out");
}

bool TileBackGroundView::IsCityShown(int cityPosition) const {
    return cityPosition >= 1 && cityPosition <= SlotCount() && m_cityList[cityPosition - 1]->IsActive();
}

} // namespace Torv::App::InGame::View
