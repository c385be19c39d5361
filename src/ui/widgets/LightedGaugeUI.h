#pragma once

#include "engine/scene/ClipPlayer.h"

namespace Torv::App::UI::Common {

/// A row of lamps, each with the three states below, that shows a level.
class LightedGaugeUI : public Component {
public:
    static constexpr int k_levelMax = 4;
    static constexpr const char* k_off = "off";
    static constexpr const char* k_on = "on";
    static constexpr const char* k_max = "max";

    explicit LightedGaugeUI(std::vector<ClipPlayer*> lamps = {}) : m_childImages(std::move(lamps)) {}

    void SetValue(int value) {
        for (int i = 0; i < std::ssize(m_childImages); ++i)
            m_childImages[i]->Play(value == k_levelMax ? k_max : i < value ? k_on : k_off);
    }

private:
    std::vector<ClipPlayer*> m_childImages;
};

} // namespace Torv::App::UI::Common
