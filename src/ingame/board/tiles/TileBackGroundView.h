#pragma once

#include "engine/runtime/Task.h"
#include "engine/scene/ClipPlayer.h"
#include "engine/scene/Node.h"

#include <vector>

namespace Torv::App::InGame::View {

/// The little towns around the board, one per slot where workers join the run. A slot's town comes into view when its
/// workers arrive and stays for the rest of the run.
class TileBackGroundView : public Component {
public:
    /// Entry i of both belongs to slot i + 1. Each animation has the states "in" and "out".
    TileBackGroundView(std::vector<ClipPlayer*> animation, std::vector<Node*> cityList)
        : m_animation(std::move(animation)), m_cityList(std::move(cityList)) {}

    /// On a resumed run, shows at once the towns of the stages already played.
    void Setup();
    /// Animates in the town of that 1-based slot.
    Task<> AddCityTask(int cityPosition);

    int SlotCount() const { return static_cast<int>(m_cityList.size()); }
    bool IsCityShown(int cityPosition) const;

private:
    std::vector<ClipPlayer*> m_animation;
    std::vector<Node*> m_cityList;
};

} // namespace Torv::App::InGame::View
