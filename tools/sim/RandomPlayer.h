/*
 * Declares a player that draws every choice from one seeded generator and keeps its own list of
 * held items through m_itemBar.
 */
#pragma once

#include "Player.h"

#include <random>

namespace Torv::Sim {

/// Uses every command at random, within what the screens allow.
class RandomPlayer final : public Player {
public:
    RandomPlayer(IGameLogic& logic, std::uint32_t seed);

    void VisitShop() override;

private:
    void AnswerDraw() override;
    void Watch() override;

    void ShopOnce();
    void PlaceCapsule();
    ReplaceFacilityArgs AnyMove();
    Vec2Int AnyTile();
    // The count must not be zero. The plain remainder gives the same result with every standard
    // library, which std::uniform_int_distribution does not promise.
    int Below(size_t count) { return static_cast<int>(m_random() % count); }
    bool OneIn(size_t count) { return Below(count) == 0; }

    template <class T>
    const T& Any(const std::vector<T>& list) {
        return list[Below(list.size())];
    }

    std::mt19937 m_random;
    std::vector<std::string> m_heldItems;
    SubscriptionBag m_itemBar;
};

} // namespace Torv::Sim
