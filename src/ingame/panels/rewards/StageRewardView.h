#pragma once

#include "engine/widgets/Button.h"

namespace Torv::App::InGame::View {

enum class RewardType { AddChara = 0, AddGround = 1, AddMap = 2 };

/// Three buttons that ask which stage reward the player takes: a worker, a ground or more land.
class StageRewardView : public Component {
public:
    struct Parts {
        Node* rootObject = nullptr;
        Button* addCharaButton = nullptr;
        Button* addGroundButton = nullptr;
        Button* addMapButton = nullptr;
    };

    explicit StageRewardView(Parts parts) : m_parts(parts) {}

    /// Shows the panel and completes with the kind of the first button pressed down, the panel hidden again.
    Task<RewardType> SelectRewardTask();

    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;

private:
    Parts m_parts;
};

/// Builds the panel, hidden, on the choice layer. `root` is canvas-sized.
StageRewardView& BuildStageRewardView(Node& root);

} // namespace Torv::App::InGame::View
