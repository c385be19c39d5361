#pragma once

#include "Player.h"

namespace Torv::Sim {

/// Plays as a sensible newcomer would: it compares the numbers on the cards, trusts rarer abilities to be better,
/// builds close together and spends its shop money. It plans no combinations, so a practised person does better.
class GreedyPlayer final : public Player {
public:
    using Player::Player;

    void VisitShop() override;

private:
    struct Placement {
        int Card = 0;
        Vec2Int Tile{};
        /// The expected rise in income, measured in typical facilities of the present board.
        double Gain = 0;
    };

    void AnswerDraw() override;

    std::optional<Placement> BestPlacement() const;
    void MergeWhenCrowded();
    bool BuyBestItem();
    bool BuyBestSpecial();
    bool BuyAnyGround();
};

} // namespace Torv::Sim
