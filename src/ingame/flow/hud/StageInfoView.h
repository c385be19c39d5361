#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace Torv::App::InGame::View {

/// The level's name and icon, the stage counter, and the level's own items while the pointer rests on the icon.
class StageInfoView : public Component {
public:
    /// The HUD registers it.
    static constexpr const char* k_levelItemUIAddress = "Prefabs/UI/LevelItemUI.prefab";

    struct Parts {
        Label* levelText = nullptr;
        /// Its text when the set-up runs is the counter's format: {0} the stage, {1} the total. The set-up shows it, in
        /// whichever locale is selected.
        Label* roundText = nullptr;
        Image* icon = nullptr;
        Node* descriptionRoot = nullptr;
        std::string levelItemUIAsset = k_levelItemUIAddress;
    };

    explicit StageInfoView(Parts parts) : m_parts(std::move(parts)) {}

    /// Name, icon, counter and item rows of the run's level. A level missing from the master data throws. The counter
    /// shows the round that the run plays next: the first on a new run, the resumed one on a continued run.
    Task<> SetupTask();
    /// Shows the round of the stage level (0-based) on the counter: the round being played, from its message on.
    void UpdateRoundText(int stageLevel);

    const Parts& GetParts() const { return m_parts; }
    int CurrentRound() const { return m_currentRound; }
    int RowCount() const { return static_cast<int>(m_iconObjects.size()); }

private:
    void ShowRound();

    Parts m_parts;
    std::vector<Handle<Node>> m_iconObjects;
    /// Taken from the counter at the first set-up, after which the counter shows the format filled in.
    std::optional<LiveText> m_roundFormtText;
    std::string m_roundCountText;
    int m_currentRound = 0;
    bool m_isHoverWired = false;
};

} // namespace Torv::App::InGame::View
