#pragma once

#include "abilities/common/EnhancedValueAbility.h"

namespace Torv::App::InGame::Model {

/// Buys a lasting raise before each payout. Values: raise, cost, limit (which the last raise may pass).
class EveryUseResourcePassiveAbility : public EnhancedValueAbility {
public:
    explicit EveryUseResourcePassiveAbility(bool isLimit) : m_isLimit(isLimit) {}

private:
    void Start() override {
        Listen(Tile().OnPreWorkEnd(), [this] {
            if (m_isLimit && Count() >= IntValue(2))
                return;
            if (Spend(ResourceValue(0), Boosted(IntValue(1))))
                Enhance(Boosted(IntValue(0)));
        });
        ShowKeptCount();
    }

    bool m_isLimit;
};

} // namespace Torv::App::InGame::Model
