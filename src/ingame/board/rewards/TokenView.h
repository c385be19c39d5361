#pragma once

#include "core/run/ResourceType.h"
#include "engine/runtime/Numeric.h"
#include "ui/widgets/CustomNumberTextUI.h"

namespace Torv::App::InGame::View {

using namespace Torv::App::InGame::Data;

/// The three token counters. They show the snapshot's counts plus every delta given to `AddCount`, and never read the
/// model.
class TokenView : public Component {
public:
    /// Both by `TokenType`. Flying tokens land on the icons.
    TokenView(std::array<CustomNumberTextUI*, TokenTypeCount> resourceCountTexts,
              std::array<Node*, TokenTypeCount> icons)
        : m_resourceCountTexts(resourceCountTexts), m_icons(icons) {}

    /// On a continued run, the counts of the suspend snapshot.
    void Setup();
    /// `count` is negative for a payment. The counter shows the new value at once.
    void AddCount(TokenType type, const BigInteger& count);

    const BigInteger& Count(TokenType type) const;
    Node& CounterNode(TokenType type) const;
    /// Where a flying token lands.
    Node& IconNode(TokenType type) const;

protected:
    /// Points the scene's token flights at the icons.
    void Awake() override;

private:
    std::array<CustomNumberTextUI*, TokenTypeCount> m_resourceCountTexts;
    std::array<Node*, TokenTypeCount> m_icons;
    std::array<BigInteger, TokenTypeCount> m_counts{};
};

} // namespace Torv::App::InGame::View
