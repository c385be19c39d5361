#pragma once

#include "core/settings/GroundSetting.h"
#include "model/ability/AbilityOwnerBase.h"

namespace Torv::App::InGame::Model {

/// The surface of a tile. It does nothing but own abilities.
class GroundBase : public AbilityOwnerBase {
public:
    void Setup(const GroundSetting::GroundData& groundData) { m_groundData = &groundData; }
    void Clear() { RemoveAbilityAll(); }

    const GroundSetting::GroundData& GroundData() const { return *m_groundData; }
    const std::string& ID() const { return m_groundData->ID; }
    std::string IconAddress() const override;

private:
    const GroundSetting::GroundData* m_groundData = nullptr;
};

namespace GroundBuilder {

/// A ground without abilities; null, after an error in the log, for an unknown ID or type.
std::unique_ptr<GroundBase> CreateGround(const std::string& id);

} // namespace GroundBuilder

} // namespace Torv::App::InGame::Model
