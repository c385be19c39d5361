/*
 * Builds the ranking window and fills single rows of it. OnAttach creates the toggles, the
 * scrolling list and a separate row for the player's own rank, and AddRankingRow wires up the
 * widgets that RankingUI::SetupTask later writes to. ShowRankingWindow slides the window in, waits
 * for the close button and slides it out again.
 */
#include "title/view/RankingView.h"

#include "core/common/BigIntegerExtensions.h"
#include "engine/scene/Tween.h"
#include "title/view/TitleWidgets.h"
#include "ui/assets/AssetLoadUtility.h"

namespace Torv::App::Title::View {

using namespace Theme;

Task<> RankingUI::SetupTask(int rank, int score, std::string userName, std::vector<int> scoreDetails) {
    // All badges go off first, so a row that is filled again does not keep the medal of its former
    // rank.
    for (Node* badge : m_rankImageList)
        badge->SetActive(false);
    // Rank 0 stands for no rank: a dash, the plain score and no town icon.
    if (rank == 0) {
        m_rankText->SetText("-");
        m_scoreText->SetText(Core::ToCustomString(score, 2));
        m_nameText->SetText(userName);
        m_townIcon->GetNode().SetActive(false);
        co_return;
    }
    Rank = rank;
    m_rankText->SetText(std::to_string(rank));
    m_nameText->SetText(userName);
    // Ranks count from 1 and badges from 0, so ranks 1 to 3 light badges 0 to 2 and rank 4 lights
    // none. Rank must not be negative here.
    if (rank - 1 < std::ssize(m_rankImageList))
        m_rankImageList[rank - 1]->SetActive(true);
    m_scoreText->SetText(scoreDetails.empty() ? "-" : Core::ToCustomString_Ranking(score, scoreDetails[0], 2));
    m_townIcon->GetNode().SetActive(true);
    // The second detail picks the town icon. Only 0 to 4 load one; a missing or other value skips
    // the load.
    if (scoreDetails.size() > 1 && scoreDetails[1] >= 0 && scoreDetails[1] <= 4)
        co_await Core::LoadSpriteTask(*m_townIcon, fmt::format("Sprite/Town/TownIcon{0}.png", scoreDetails[1]));
}

void RankingView::Start() {
    const auto bind = [this](TorvButton* button, std::function<bool()> passes) {
        button->OnClick().Where([this, passes] { return !m_isLoading && passes(); }).Subscribe([] {}).AddTo(Life());
    };
    bind(m_globalButton, [this] { return !m_isGlobal; });
    bind(m_friendButton, [this] { return m_isGlobal; });
    bind(m_normalRankingButton, [this] { return !m_isNormal; });
    bind(m_challengeRankingButton, [this] { return m_isNormal; });
}

Task<> RankingView::ShowRankingWindow() {
    if (m_isOpen)
        co_return;
    m_isOpen = true;
    m_root->SetActive(true);
    co_await Tweens::AnchoredY(*m_windowRoot, 0, 0.3f).SetEase(Ease::OutCirc);
    m_scrollRect->ScrollToStart();
    co_await m_closeButton->OnClick().First();
    // Back to the offset that OnAttach set, so the next opening slides in from the same place. The
    // root is switched off only after the slide.
    co_await Tweens::AnchoredY(*m_windowRoot, -1200, 0.3f).SetEase(Ease::OutCirc);
    m_root->SetActive(false);
    m_isOpen = false;
}

RankingUI& AddRankingRow(Node& parent, const std::string& name, float width) {
    Node& row = AddPanel(parent, name, {width, 100}, PanelStyle::Card).GetNode();
    auto& ui = row.Add<RankingUI>();
    for (int medal = 1; medal <= 3; ++medal) {
        Node& badge =
            AddIcon(row, "Medal" + std::to_string(medal), "Sprite/Title/Medal" + std::to_string(medal) + ".png", 80)
                .GetNode();
        badge.Place({0, 0.5f}, {20, 0}, {80, 80}).SetActive(false);
        ui.m_rankImageList.push_back(&badge);
    }
    // The rank number and the three badges share the same place at the left of the row.
    ui.m_rankText = &AddLabel(row, "Rank", {}, {80, 64}, TextStyle::Heading);
    ui.m_rankText->GetNode().Place({0, 0.5f}, {20, 0}, {80, 64});
    ui.m_townIcon = &AddIcon(row, "Town", {}, 72);
    ui.m_townIcon->GetNode().Place({0, 0.5f}, {120, 0}, {72, 72});
    // The 560 leaves room for the icons on the left and the score on the right. In a row 1140 wide
    // the name spans 210 to 790 and the score 810 to 1110, a gap of 20.
    ui.m_nameText = &AddLabel(row, "Name", {}, {width - 560, 60});
    ui.m_nameText->SetAlign(TextAlign::Left).GetNode().Place({0, 0.5f}, {210, 0}, {width - 560, 60});
    ui.m_scoreText = &AddLabel(row, "Score", {}, {300, 64}, TextStyle::Heading);
    ui.m_scoreText->SetAlign(TextAlign::Right).GetNode().Place({1, 0.5f}, {-30, 0}, {300, 64});
    return ui;
}

void RankingView::OnAttach() {
    const ModalWindow modal = AddModalWindow(GetNode().Stretch(), "Ranking", {1300, 960}, "RankingTitle");
    m_root = modal.root;
    m_windowRoot = modal.window;
    // Starts below its open position, so the first opening has a distance to slide.
    m_windowRoot->SetAnchoredPosition({0, -1200});
    Node& window = *m_windowRoot;
    m_closeButton = &AddCloseButton(window);
    const auto addToggle = [&](const std::string& key, Vec2 position) {
        auto& button = AddButton<TorvButton>(window, key, UIText(key), ButtonStyle::Secondary, {260, 88});
        button.GetNode().SetAnchoredPosition(position);
        return &button;
    };
    m_globalButton = addToggle("RankingGlobal", {-450, 330});
    m_friendButton = addToggle("RankingFriends", {-180, 330});
    m_normalRankingButton = addToggle("RankingNormal", {180, 330});
    m_challengeRankingButton = addToggle("RankingChallenge", {450, 330});
    ScrollView& list = AddScrollList(window, "List", {1160, 520}, k_gapSmall);
    list.GetNode().SetAnchoredPosition({0, 0});
    m_scrollRect = &list;
    m_listContent = &list.Content();
    // A child of the window and not of the list, so the player's own row stays in view while the
    // list scrolls.
    m_myRank = &AddRankingRow(window, "MyRank", 1140);
    m_myRank->GetNode().SetAnchoredPosition({0, -340});
}

} // namespace Torv::App::Title::View
