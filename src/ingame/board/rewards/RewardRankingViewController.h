#pragma once

#include "ingame/board/rewards/RewardRankingUIView.h"

namespace Torv::App::InGame::View {

/// Hands the presenter's ranking calls on to a ranking list. A run gives the list to the presenter directly; this
/// stands for a controller that sits between them, and it has no tap on a row to offer.
class RewardRankingViewController : public Presenter::IRewardRankingController {
public:
    explicit RewardRankingViewController(RewardRankingUIView& rewardRankingUI) : m_rewardRankingUI(rewardRankingUI) {}

    /// Throws: no tap reaches a controller.
    Stream<Vec2Int> OnShowTileInfo() override;
    Task<> UpdateRewardRanking(Data::UpdateRewardRankingArgs args) override;
    Task<> AddRewardRanking(Data::AddRewardRankingArgs args) override;
    Task<> RemoveRewardRanking(Data::RemoveRewardRankingArgs args) override;

private:
    RewardRankingUIView& m_rewardRankingUI;
};

} // namespace Torv::App::InGame::View
