#pragma once

#include "engine/widgets/SpriteRenderer.h"

#include <array>
#include <vector>

namespace Torv::App::InGame::View {

/// The sky and town behind the board, tinted for the run's town, with clouds that drift left while a stage runs.
class BackGroundView : public Component {
public:
    static constexpr int k_townCount = 5;

    BackGroundView(SpriteRenderer& bg, SpriteRenderer& buil,
                   std::array<std::vector<SpriteRenderer*>, k_townCount> cloudLists)
        : m_bg(bg), m_buil(buil), m_cloudLists(std::move(cloudLists)) {}

    /// One drift step; `rate` (the elapsed share of the stage) is not used.
    void UpdateBG(float rate);

    std::array<Color, k_townCount> m_bgColors{};
    std::array<Color, k_townCount> m_bullColors{};
    std::array<Color, k_townCount> m_cloudColors{};
    /// World units per update, by cloud.
    std::vector<float> m_cloudSpeedList;
    float m_cloudLoopPos = -1200;
    float m_cloudResponePos = 1200;

    const std::vector<SpriteRenderer*>& CurrentCloudList() const { return m_currentCloudList; }

protected:
    void Start() override;

private:
    SpriteRenderer& m_bg;
    SpriteRenderer& m_buil;
    std::array<std::vector<SpriteRenderer*>, k_townCount> m_cloudLists;
    std::vector<SpriteRenderer*> m_currentCloudList;
};

} // namespace Torv::App::InGame::View
