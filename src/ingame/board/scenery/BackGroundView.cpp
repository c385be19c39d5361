/*
 * Start picks one colour set and one cloud list by the position of the run's town in the town
 * list. UpdateBG then moves that list's clouds left and wraps them round; before Start the list is
 * empty, so it moves nothing.
 */
#include "ingame/board/scenery/BackGroundView.h"

#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/settings/TownSetting.h"

namespace Torv::App::InGame::View {

void BackGroundView::Start() {
    std::size_t index = 0;
    const auto* playData = Data::PlayData::Instance();
    if (const auto* towns = Settings::TownSetting::Instance(); towns && playData) {
        const auto& list = towns->TownDataList;
        const auto found = std::ranges::find(list, playData->TownID, &Settings::TownSetting::TownData::ID);
        if (found != list.end())
            index = static_cast<std::size_t>(found - list.begin());
    }
    // A town listed beyond the arrays, such as position 5 with five sets, uses the first set.
    if (index >= k_townCount)
        index = 0;
    m_bg.SetColor(m_bgColors[index]);
    m_buil.SetColor(m_bullColors[index]);
    m_currentCloudList = m_cloudLists[index];
    for (SpriteRenderer* cloud : m_currentCloudList) {
        cloud->GetNode().SetActive(true);
        cloud->SetColor(m_cloudColors[index]);
    }
}

void BackGroundView::UpdateBG(float /*rate*/) {
    const auto* timeScale = TimeScaleManager::Instance();
    const float scale = timeScale ? timeScale->CurrentTimeScale() : 1;
    for (std::size_t i = 0; i < m_currentCloudList.size(); ++i) {
        Node& cloud = m_currentCloudList[i]->GetNode();
        // A cloud without a speed entry stands still.
        const float speed = i < m_cloudSpeedList.size() ? m_cloudSpeedList[i] : 0;
        Vec2 position = cloud.WorldPosition();
        position.x -= speed * scale;
        // With the default limits, a cloud at -1199 moving 2 reaches -1201 and restarts at 1200.
        if (position.x < m_cloudLoopPos)
            position.x = m_cloudResponePos;
        cloud.SetWorldPosition(position);
    }
}

} // namespace Torv::App::InGame::View
