#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ingame/flow/windows/BoardPeek.h"
#include "ui/widgets/CustomNumberTextUI.h"

namespace Torv::App::InGame::View {

/// The window that ends a normal run at a stage end: stages reached, total and best stage reward, the most valuable
/// facility, and a badge for a new challenge best. The player answers retry or title, and may look at the board
/// meanwhile.
class GameResultView : public Component {
public:
    static constexpr float k_hiddenY = -1000;

    struct Parts {
        Node* messageRoot = nullptr;
        /// Slides in and out by its anchored y.
        Node* windowRoot = nullptr;
        Label* roundText = nullptr;
        CustomNumberTextUI* totalReward = nullptr;
        CustomNumberTextUI* roundMaxReward = nullptr;
        CustomNumberTextUI* mvpFacilityReward = nullptr;
        /// The star facility's name, or a word that there is none.
        Label* mvpFacilityName = nullptr;
        /// Shown only with a star facility.
        Image* mvpFacilityImage = nullptr;
        Button* retryButton = nullptr;
        Button* titleButton = nullptr;
        Node* bestScoreObject = nullptr;
        BoardPeek peek;
    };

    explicit GameResultView(Parts parts) : m_parts(std::move(parts)) {}

    /// True for retry, false for title; the window has slid out by then.
    Task<bool> ShowTask(bool isBestScore = false);

    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;

private:
    Parts m_parts;
};

} // namespace Torv::App::InGame::View
