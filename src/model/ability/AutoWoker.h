#pragma once

#include "model/board/IWorker.h"

namespace Torv::App::InGame::Model {

/// A fixed-skill worker that an ability puts on a tile.
class AutoWoker : public IWorker {
public:
    explicit AutoWoker(float skill) : m_skill(skill) {}

    void SetSkill(float skill) { m_skill = skill; }
    float GetSkillValue() override { return m_skill; }

private:
    float m_skill;
};

} // namespace Torv::App::InGame::Model
