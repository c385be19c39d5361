#pragma once

#include "ingame/board/scenery/FacilityView.h"

namespace Torv::App::InGame::View {

/// A ground on its tile.
class GroundView : public Component {
public:
    GroundView(Node& transform, SpriteRenderer& sprite) : m_transform(transform), m_sprite(sprite) {}

    Task<> SetupTask(const Settings::GroundSetting::GroundData* data, std::string spriteAddress);
    /// Shakes, then destroys the view: gone 0.6 s of real time later.
    Task<> RemoveTask();

    std::string ID;
    SpriteRenderer& Sprite() const { return m_sprite; }

private:
    Node& m_transform;
    SpriteRenderer& m_sprite;
};

} // namespace Torv::App::InGame::View
