/*
 * Builds and runs a window with two panels, the best scores per town on the left and a scrolling
 * list of achievements on the right. OnAttach creates the widgets once and keeps pointers to those
 * that change. Each opening goes through ShowTask, which has Refresh write the service's current
 * values into them and then waits until the window is closed. The service's request to show
 * leaderboards, subscribed in Start, spawns that task.
 */
#include "title/view/LeaderboardView.h"

#include "core/common/BigIntegerExtensions.h"
#include "core/service/GamesServiceIds.h"
#include "core/settings/TownSetting.h"
#include "title/view/TitleWidgets.h"

namespace Torv::App::Title::View {
namespace {

using namespace Theme;

// Reads the first score only, so the list has to come with its best score in front. Without scores
// a dash is shown.
std::string BestText(const std::vector<std::int64_t>& scores) {
    return scores.empty() ? "-" : Core::ToCustomString(BigInteger(scores.front()), 2);
}

} // namespace

void LeaderboardView::Start() {
    m_service.OnShowLeaderboard().Subscribe([this] { Life().Spawn(ShowTask()); }).AddTo(Life());
}

void LeaderboardView::Refresh() {
    const auto& towns = Settings::TownSetting::Instance()->TownDataList;
    // Labels and towns are matched by index, which works because OnAttach added the label pairs in
    // the order of the same town list. The double bound keeps the loop inside the shorter of the
    // two.
    for (std::size_t i = 0; i < m_townScores.size() && i < towns.size(); ++i) {
        m_townScores[i].first->SetText(BestText(m_service.Scores(Leaderboards::Normal(towns[i].ID))));
        m_townScores[i].second->SetText(BestText(m_service.Scores(Leaderboards::Challenge(towns[i].ID))));
    }
    int unlocked = 0;
    for (const auto& [id, mark] : m_achievementMarks) {
        const bool isUnlocked = m_service.IsUnlocked(id);
        mark->SetActive(isUnlocked);
        unlocked += isUnlocked ? 1 : 0;
    }
    // Unlocked marks over all marks: three unlocked out of ten read "3/10".
    m_achievementCount->SetText(fmt::format("{}/{}", unlocked, m_achievementMarks.size()));
}

Task<> LeaderboardView::ShowTask() {
    if (m_isOpen)
        co_return;
    m_isOpen = true;
    // Values are read at every opening, so scores gained since the last one appear.
    Refresh();
    co_await ShowUntilClosedTask({m_root, m_windowRoot}, m_closeButton);
    m_isOpen = false;
}

void LeaderboardView::OnAttach() {
    const ModalWindow modal = AddModalWindow(GetNode().Stretch(), "Leaderboard", {1760, 960}, "LeaderboardTitle");
    m_root = modal.root;
    m_windowRoot = modal.window;
    Node& window = *m_windowRoot;
    m_closeButton = &AddCloseButton(window);

    Node& scores = AddPanel(window, "Scores", {860, 800}, PanelStyle::Inset).GetNode();
    scores.Place({0, 0.5f}, {48, -30}, {860, 800});
    // The two score columns, right of the town's name; the headings stand over them.
    constexpr float k_scoreWidth = 180;
    // Right edges of the columns, measured back from the right edge of a row. In a row 812 wide
    // the normal scores span 396 to 576 and the challenge scores 596 to 776, 20 apart.
    constexpr float k_normalRight = -236;
    constexpr float k_challengeRight = -36;
    // Body size, so that the two headings keep a gap between them in every language.
    AddLabel(scores, "Normal", UIText("LeaderboardNormal"), {k_scoreWidth, 60})
        .GetNode()
        .Place({1, 1}, {k_normalRight - 24, -24}, {k_scoreWidth, 60});
    // The further 24 is the margin between the panel and its centred rows, (860 - 812) / 2, so
    // each heading lines up with the scores below it.
    AddLabel(scores, "Challenge", UIText("LeaderboardChallenge"), {k_scoreWidth, 60})
        .GetNode()
        .Place({1, 1}, {k_challengeRight - 24, -24}, {k_scoreWidth, 60});
    const auto& towns = Settings::TownSetting::Instance()->TownDataList;
    for (std::size_t i = 0; i < towns.size(); ++i) {
        Node& row = AddPanel(scores, towns[i].ID, {812, 120}, PanelStyle::Card).GetNode();
        // Rows are 120 high and 134 apart, starting 100 below the panel's top. This panel does not
        // scroll: five rows end at 756 of its 800, and a sixth would run past the bottom.
        row.Place({0.5f, 1}, {0, -100 - static_cast<float>(i) * 134}, {812, 120});
        AddIcon(row, "Icon", Settings::TownSetting::GetSpriteAddress(towns[i]), 96)
            .GetNode()
            .Place({0, 0.5f}, {16, 0}, {96, 96});
        // The name takes what is left between the icon and the normal score: 812 - 236 - 180 - 124
        // - 8 = 264. It runs from 124 to 388, 8 short of the column at 396.
        const float nameWidth = 812 + k_normalRight - k_scoreWidth - 124 - 8;
        AddLabel(row, "Name", UIText(towns[i].ID), {nameWidth, 60})
            .SetAlign(TextAlign::Left)
            .GetNode()
            .Place({0, 0.5f}, {124, 0}, {nameWidth, 60});
        Label& normal = AddLabel(row, "NormalBest", "-", {k_scoreWidth, 64}, TextStyle::Heading);
        normal.GetNode().Place({1, 0.5f}, {k_normalRight, 0}, {k_scoreWidth, 64});
        Label& challenge = AddLabel(row, "ChallengeBest", "-", {k_scoreWidth, 64}, TextStyle::Heading);
        challenge.GetNode().Place({1, 0.5f}, {k_challengeRight, 0}, {k_scoreWidth, 64});
        m_townScores.emplace_back(&normal, &challenge);
    }

    Node& achievements = AddPanel(window, "Achievements", {780, 800}, PanelStyle::Inset).GetNode();
    achievements.Place({1, 0.5f}, {-48, -30}, {780, 800});
    AddLabel(achievements, "Caption", UIText("AchievementsTitle"), {500, 60}, TextStyle::Heading)
        .SetAlign(TextAlign::Left)
        .GetNode()
        .Place({0, 1}, {28, -20}, {500, 60});
    m_achievementCount = &AddLabel(achievements, "Count", {}, {200, 60}, TextStyle::Heading);
    m_achievementCount->SetAlign(TextAlign::Right).GetNode().Place({1, 1}, {-28, -20}, {200, 60});
    ScrollView& list = AddScrollList(achievements, "List", {740, 680}, k_gapSmall);
    list.GetNode().Place({0.5f, 0}, {0, 20}, {740, 680});
    for (const std::string_view id : Achievements::All) {
        Node& row = AddPanel(list.Content(), std::string(id), {700, 84}, PanelStyle::Card).GetNode();
        row.SetSize({700, 84});
        Node& box = AddIcon(row, "Box", "Sprite/UI/CheckBox.png", 56).GetNode().Place({0, 0.5f}, {16, 0}, {56, 56});
        // The mark is a child of the box, so hiding it leaves the empty box of a locked
        // achievement visible.
        Node& mark = AddIcon(box, "Mark", "Sprite/UI/Check.png", 56).GetNode();
        // Each id in Achievements::All needs a text under this key, "Achievement_" followed by the
        // id.
        AddLabel(row, "Name", UIText("Achievement_" + std::string(id)), {580, 64})
            .SetAlign(TextAlign::Left)
            .GetNode()
            .Place({0, 0.5f}, {90, 0}, {580, 64});
        m_achievementMarks.emplace_back(std::string(id), &mark);
    }
}

} // namespace Torv::App::Title::View
