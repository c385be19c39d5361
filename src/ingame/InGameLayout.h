#pragma once

#include "engine/scene/SceneManager.h"

/// How the in-game screen is divided. Areas are in world units: y-up, with the origin at the canvas's centre.
namespace Torv::App::InGame::Layout {

/// The 5 x 5 cells. Workers wait one cell outside it.
inline constexpr Rect k_board{-375, -415, 750, 750};

// The top strip.
inline constexpr Rect k_stageInfo{-944, 436, 400, 92};
inline constexpr Rect k_money{-528, 436, 340, 92};
inline constexpr Rect k_roundMoney{-528, 376, 340, 52};
/// The target, the time bar and its draw icons.
inline constexpr Rect k_timer{-172, 376, 700, 152};
inline constexpr Rect k_speedButton{544, 436, 192, 92};
inline constexpr Rect k_recordsButton{748, 436, 92, 92};
inline constexpr Rect k_menuButton{852, 436, 92, 92};

// The left column.
inline constexpr Rect k_characterCount{-944, 356, 400, 68};
inline constexpr Rect k_developmentLevel{-944, 204, 400, 140};
inline constexpr Rect k_ranking{-944, -528, 400, 720};

// The right column.
inline constexpr Rect k_resources{544, 332, 400, 92};
inline constexpr Rect k_tokens{544, 228, 400, 92};
inline constexpr Rect k_items{544, -528, 400, 744};

/// Explanation cards slide in over the columns, never over the board.
inline constexpr Rect k_leftCard{-944, -440, 500, 640};
inline constexpr Rect k_rightCard{444, -440, 500, 640};
/// Prompts and buttons of the tile pickers.
inline constexpr Rect k_prompt{-430, -532, 860, 104};

/// Sort orders, back to front. Particles use 5.
enum Layer {
    k_backdropLayer = -10,
    k_boardLayer = 0,
    k_workerLayer = 3,
    k_hudLayer = 10,
    k_tileInfoLayer = 20,
    /// Payouts on their way to their counters: over the board and the columns, under every window that pauses the
    /// stage. A payout lands in its counter's own layer, under the counter's value.
    k_flightLayer = 25,
    /// Draw screen, shop and pickers. They leave the top strip and the tokens in view.
    k_choiceLayer = 30,
    /// Counters that stay readable above a choice.
    k_counterLayer = 40,
    k_messageLayer = 60,
    k_windowLayer = 70,
    k_hoverLayer = 80,
    k_tutorialLayer = 90,
};

/// Fits a child of a canvas-sized node to an area.
inline Node& PlaceIn(Node& node, const Rect& area) {
    return node.Place({0.5f, 0.5f}, area.Center(), area.Size());
}

} // namespace Torv::App::InGame::Layout

namespace Torv::App::InGame {

/// The scene's one view of that class. Views look each other up in `Awake`, when all of them exist.
template <class T>
T& SceneView() {
    if (T* view = SceneManager::Instance().Root().GetInChildren<T>())
        return *view;
    throw std::logic_error(fmt::format("The scene has no {}", typeid(T).name()));
}

} // namespace Torv::App::InGame
