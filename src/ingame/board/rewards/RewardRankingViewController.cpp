/*
 * Passes ranking changes on to a list that it holds by reference, so the list must outlive it.
 */
#include "ingame/board/rewards/RewardRankingViewController.h"

#include <stdexcept>

namespace Torv::App::InGame::View {

Stream<Vec2Int> RewardRankingViewController::OnShowTileInfo() {
    throw std::logic_error("The ranking's controller offers no tap on a row");
}

Task<> RewardRankingViewController::UpdateRewardRanking(Data::UpdateRewardRankingArgs args) {
    // Waiting here covers only the list's bookkeeping; the animations it spawns run on after this
    // returns.
    co_await m_rewardRankingUI.UpdateRewardRanking(std::move(args));
}

Task<> RewardRankingViewController::AddRewardRanking(Data::AddRewardRankingArgs args) {
    co_await m_rewardRankingUI.AddRewardRanking(std::move(args));
}

Task<> RewardRankingViewController::RemoveRewardRanking(Data::RemoveRewardRankingArgs args) {
    co_await m_rewardRankingUI.RemoveRewardRanking(std::move(args));
}

} // namespace Torv::App::InGame::View
