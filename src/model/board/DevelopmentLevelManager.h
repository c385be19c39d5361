#pragma once

#include "core/settings/DevelopmentLevelSetting.h"
#include "model/ability/AbilityOwnerBase.h"

namespace Torv::App::InGame::Model {

/// Owns the ability of one reached development level.
class DevelopmentLevelAbilityBase : public AbilityOwnerBase {
public:
    void Setup(const DevelopmentLevelSetting::DevelopmentLevelData& row) { m_developmentLevelData = &row; }
    void Clear() { RemoveAbilityAll(); }
    std::string IconAddress() const override;

private:
    const DevelopmentLevelSetting::DevelopmentLevelData* m_developmentLevelData = nullptr;
};

/// Moves the run's development level and switches the town's level abilities on and off with it.
class DevelopmentLevelManager {
public:
    void Setup(GameLogicContext& context) { m_context = &context; }
    /// The end of the run: removes the abilities and leaves the level as it is.
    void Clear();

    /// Applies a signed change one level at a time, then tells the gauge. Nothing for 0.
    void AddDevelopmentLevel(int count);

private:
    /// Each returns whether an ability was switched.
    bool StepUp();
    bool StepDown();

    std::vector<std::unique_ptr<DevelopmentLevelAbilityBase>> m_developmentLevelAbilities;
    GameLogicContext* m_context = nullptr;
};

} // namespace Torv::App::InGame::Model
