#pragma once

#include "engine/scene/ClipPlayer.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace Torv::App::InGame::View {

/// A popup that presents a new score and its rank. Nothing in the game shows it.
class UpdateRankingView : public Component {
public:
    struct Parts {
        Node* root = nullptr;
        Label* scoreNumberText = nullptr;
        Node* rankingText = nullptr;
        Label* rankingNumberText = nullptr;
        /// A click on it ends the presentation.
        Image* bgImage = nullptr;
        Label* gotoHomeText = nullptr;
        /// State "in", on real time.
        ClipPlayer* animation = nullptr;
    };

    explicit UpdateRankingView(Parts parts) : m_parts(std::move(parts)) {}

    /// Completes when the player has clicked the backdrop after the presentation. The popup stays shown.
    Task<> ShowTask(int rank, int score);

    const Parts& GetParts() const { return m_parts; }

private:
    Parts m_parts;
    Tween m_blink;
};

/// Three upgrade buttons as click streams. Nothing in the game reads them.
class UpgradeButtonView : public Component {
public:
    struct Parts {
        Button* upgradeFacilityButton = nullptr;
        Button* upgradeMapButton = nullptr;
        Button* upgradeCharacterButton = nullptr;
        Label* upgradeFacilityMoneyText = nullptr;
        Label* upgradeMapMoneyText = nullptr;
        Label* upgradeCharacterMoneyText = nullptr;
    };

    explicit UpgradeButtonView(Parts parts) : m_parts(parts) {}

    Stream<> OnClickFacilityButtonAsObservable() const;
    Stream<> OnClickMapButtonAsObservable() const;
    Stream<> OnClickCharacterButtonAsObservable() const;

private:
    Parts m_parts;
};

} // namespace Torv::App::InGame::View
