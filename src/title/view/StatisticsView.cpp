/*
 * Builds the statistics window once, hidden below its resting place, and refills its six value
 * labels each time it opens. OnAttach creates the rows and stores their labels by position;
 * SetupStatisticsData writes to the same positions, so the caption order and the indices there
 * must change together. ShowStatisticsTask fills the labels, slides the window in, waits for the
 * close button and slides it out.
 */
#include "title/view/StatisticsView.h"

#include "core/common/BigIntegerExtensions.h"
#include "core/save/UserData.h"
#include "core/settings/LevelSetting.h"
#include "core/settings/TownSetting.h"
#include "engine/scene/Tween.h"
#include "title/view/TitleWidgets.h"

namespace Torv::App::Title::View {
namespace {

using namespace Settings;

constexpr std::string_view k_coin = "<sprite name=\"Coin\" >";

struct Ratio {
    int cleared = 0;
    int total = 0;

    std::string Text() const {
        // Integer division rounds down, so 2 of 3 reads 66%(2/3) and 100% appears only when
        // nothing is left. The test for 0 avoids a division by zero and gives 0%(0/0).
        const int percent = total == 0 ? 0 : cleared * 100 / total;
        return fmt::format("{}%({}/{})", percent, cleared, total);
    }
};

} // namespace

void StatisticsView::SetupStatisticsData() {
    UserData& userData = *UserData::Instance();
    const StatisticsData& statistics = userData.StatisticsData;
    StageClearStatus& status = userData.StageClearStatus;
    m_valueTexts[0]->SetText(std::string(k_coin) + Core::ToCustomString(statistics.maxRoundReward, 2));
    m_valueTexts[1]->SetText(fmt::format("{}({})", statistics.maxWinStreak, statistics.currentWinStreak));

    Ratio normal;
    Ratio special;
    const auto& towns = TownSetting::Instance()->TownDataList;
    for (const auto& town : towns) {
        const auto& clears = status.GetClearList(town.ID);
        // One pass for each type, adding to that type's ratio through the pointer, so both ratios
        // run over all towns.
        for (const auto& [type, ratio] :
             {std::pair{GameLevelType::Normal, &normal}, {GameLevelType::Special, &special}})
            for (const auto* level : LevelSetting::Instance()->GetLevelDataListByType(type, town.ID)) {
                ++ratio->total;
                ratio->cleared += Core::Contains(clears, level->ID) ? 1 : 0;
            }
    }
    m_valueTexts[2]->SetText(normal.Text());
    m_valueTexts[3]->SetText(special.Text());

    int bestRound = 0;
    BigInteger bestReward = 0;
    for (const auto& town : towns) {
        const ChallengeData& challenge = status.GetChallengeData(town.ID);
        // The round shown belongs to the town with the highest total reward, not to the highest
        // round. On a tie the later town wins: equal rewards with rounds 7 and 4, in that order,
        // show 4.
        if (challenge.totalReward >= bestReward) {
            bestRound = challenge.round;
            bestReward = challenge.totalReward;
        }
    }
    m_valueTexts[4]->SetText(std::to_string(bestRound));
    m_valueTexts[5]->SetText(std::string(k_coin) + Core::ToCustomString(bestReward, 2));
}

Task<> StatisticsView::ShowStatisticsTask() {
    if (m_isOpen)
        co_return;
    m_isOpen = true;
    m_root->SetActive(true);
    SetupStatisticsData();
    m_windowRoot->SetActive(true);
    co_await Tweens::AnchoredY(*m_windowRoot, 0, 0.3f).SetEase(Ease::OutCirc);
    co_await m_closeButton->OnClick().First();
    co_await Tweens::AnchoredY(*m_windowRoot, -1100, 0.3f).SetEase(Ease::OutCirc);
    m_windowRoot->SetActive(false);
    m_root->SetActive(false);
    // Cleared only after the closing slide, so a call during the slide still returns at once.
    m_isOpen = false;
}

void StatisticsView::OnAttach() {
    using namespace Theme;
    const ModalWindow modal = AddModalWindow(GetNode().Stretch(), "Statistics", {1100, 860}, "StatisticsTitle");
    m_root = modal.root;
    m_windowRoot = modal.window;
    m_windowRoot->SetAnchoredPosition({0, -1100}).SetActive(false);
    m_closeButton = &AddCloseButton(*m_windowRoot);
    constexpr std::array<const char*, 6> k_captions{"StatisticsBestStage",   "StatisticsWinStreak",
                                                    "StatisticsNormalClear", "StatisticsSpecialClear",
                                                    "StatisticsBestRound",   "StatisticsBestChallenge"};
    for (std::size_t i = 0; i < k_captions.size(); ++i) {
        Label& value = AddValueRow(*m_windowRoot, k_captions[i], k_captions[i], {940, 100});
        // The label's parent is the row panel, so this moves caption and value together. Rows are
        // 116 apart, from 265 for the first down to -315 for the sixth.
        value.GetNode().Parent()->SetAnchoredPosition({0, 265 - static_cast<float>(i) * 116});
        m_valueTexts[i] = &value;
    }
}

} // namespace Torv::App::Title::View
