#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::App::Title::View {

/// One row of a ranking: rank, badge, name, score and the town of the score.
class RankingUI : public Component {
public:
    Label* m_rankText = nullptr;
    Label* m_scoreText = nullptr;
    Label* m_nameText = nullptr;
    std::vector<Node*> m_rankImageList;
    Image* m_townIcon = nullptr;
    int Rank = 0;

    /// `scoreDetails` holds the score's digit count and the town's index; a rank of 0 is the player without a rank.
    Task<> SetupTask(int rank, int score, std::string userName, std::vector<int> scoreDetails);
};

/// The title's own ranking window. No flow of the game opens it; its toggles have no effect.
class RankingView : public Component {
public:
    Node* m_root = nullptr;
    Node* m_windowRoot = nullptr;
    TorvButton* m_closeButton = nullptr;
    ScrollView* m_scrollRect = nullptr;
    TorvButton* m_friendButton = nullptr;
    TorvButton* m_globalButton = nullptr;
    TorvButton* m_normalRankingButton = nullptr;
    TorvButton* m_challengeRankingButton = nullptr;
    Node* m_listContent = nullptr;
    RankingUI* m_myRank = nullptr;

    /// Opens, waits for the close button and closes. A second call while open returns at once.
    Task<> ShowRankingWindow();

protected:
    void OnAttach() override;
    void Start() override;

private:
    bool m_isLoading = false;
    bool m_isGlobal = false;
    bool m_isNormal = false;
    bool m_isOpen = false;
};

/// A ranking row in the title's look, under `parent`.
RankingUI& AddRankingRow(Node& parent, const std::string& name, float width);

} // namespace Torv::App::Title::View
