#pragma once

#include "abilities/common/RuleAbility.h"
#include "core/run/PlayData.h"

namespace Torv::App::InGame::Model {

/// Raises the chance of every producer of one resource. Values: percentage points.
class GetResouceRateUpAbility : public RuleAbility {
    void Start() override {
        const auto rate = PlayData::Instance()->GetResourceRateUPList[ToIndex(ResourceValue(0))];
        rate->SetValue(SaturatingAdd(rate->Value(), IntValue(0)));
        OnRemove([this, rate] { rate->SetValue(SaturatingSubtract(rate->Value(), IntValue(0))); });
    }
};

} // namespace Torv::App::InGame::Model
