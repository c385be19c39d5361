#pragma once

#include "core/run/ResourceType.h"
#include "engine/runtime/Numeric.h"
#include "ui/widgets/CustomNumberTextUI.h"

#include <array>

namespace Torv::App::InGame::View {

using Data::ResourceType;

/// The three resource counts as the player has seen them arrive.
class ResourceView : public Component {
public:
    /// One number widget per resource, in `ResourceType` order.
    explicit ResourceView(std::array<CustomNumberTextUI*, Data::ResourceTypeCount> resourceCountTexts)
        : m_resourceCountTexts(resourceCountTexts) {}

    /// A continued run starts from the counts saved at the start of its stage.
    void Setup();
    void AddCount(ResourceType type, const BigInteger& count);
    const BigInteger& Count(ResourceType type) const { return m_counts.at(Core::ToIndex(type)); }

private:
    std::array<CustomNumberTextUI*, Data::ResourceTypeCount> m_resourceCountTexts;
    std::array<BigInteger, Data::ResourceTypeCount> m_counts{};
};

} // namespace Torv::App::InGame::View
