#pragma once

#include "abilities/common/SingleWorkAbility.h"

namespace Torv::App::InGame::Model {

/// Pays to raise each payout. Values: raise, cost.
class UseResourceParameterUpAbility : public SingleWorkAbility {
    bool TryRaise() override { return Spend(ResourceValue(0), Boosted(IntValue(1))); }
    int RaisedValue() const override { return Boosted(IntValue(0)); }
};

} // namespace Torv::App::InGame::Model
