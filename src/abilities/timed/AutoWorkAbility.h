#pragma once

#include "abilities/common/TileAbility.h"
#include "model/ability/AutoWoker.h"

namespace Torv::App::InGame::Model {

/// Keeps a bodiless worker busy in the facilities it influences: in all at once, or in one at a time.
/// Values: skill in percent.
class AutoWorkAbility : public TileAbility {
public:
    enum class WorkType { All, Random1 };

    explicit AutoWorkAbility(WorkType type) : m_type(type) {}

private:
    void Start() override;
    void WorkStart();
    void WorkEnd();
    Task<> WorkLoop();
    void UpdateWorkerSkill();
    std::vector<LandTile*> UserTiles() const;

    WorkType m_type;
    Lifetime m_cts;
    std::shared_ptr<AutoWoker> m_worker;
};

} // namespace Torv::App::InGame::Model
