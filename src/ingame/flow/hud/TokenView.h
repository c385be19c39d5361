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
    /// By `TokenType`.
    explicit TokenView(std::array<CustomNumberTextUI*, TokenTypeCount> resourceCountTexts)
        : m_resourceCountTexts(resourceCountTexts) {}

    /// On a continued run, the counts of the suspend snapshot.
    void Setup();
    /// `count` is negative for a payment. The counter shows the new value at once.
    void AddCount(TokenType type, const BigInteger& count);

    const BigInteger& Count(TokenType type) const;
    /// Where a flying token lands.
    Node& CounterNode(TokenType type) const;

private:
    std::array<CustomNumberTextUI*, TokenTypeCount> m_resourceCountTexts;
    std::array<BigInteger, TokenTypeCount> m_counts{};
};

} // namespace Torv::App::InGame::View
