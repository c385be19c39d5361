#pragma once

#include "abilities/common/TileAbility.h"
#include "core/settings/GameSetting.h"
#include "model/board/CharacterManager.h"

namespace Torv::App::InGame::Model {

/// Raises a payout by the surplus skill of the workers who came since the last one; while the facility has a bonus,
/// by that of every worker. Values: value per point of skill.
class CharacterStatusParameterUpAbility : public TileAbility {
public:
    std::vector<IAbilityOwner*> GetAbilityGeneratSource() override { return OwnerIf(m_score > 0); }

private:
    void Start() override {
        if (Bonus() == 0)
            Listen(Tile().OnCharacterIn(), [this](CharacterBase* worker) { AddSurplus(*worker); });
        Listen(Tile().OnPreWorkEnd(), [this] {
            if (Bonus() > 0) {
                m_statusTotal = 0;
                for (const auto& worker : Context().CharacterManager->Characters())
                    AddSurplus(*worker);
            }
            m_score = m_statusTotal;
        });
        Listen(Tile().OnWorkEnd(), [this] { m_statusTotal = m_score = 0; });
    }

    void AddSurplus(CharacterBase& worker) {
        const int surplus =
            SaturatingSubtract(worker.GetSkill_StatusValue(), GameSetting::Instance()->BaseCharacterStatusValue);
        m_statusTotal = std::max(0, SaturatingAdd(m_statusTotal, surplus));
    }

    float GetValueImple(IAbilityUser*) override { return FloatValue(0) * static_cast<float>(m_score); }

    int m_statusTotal = 0;
    int m_score = 0;
};

} // namespace Torv::App::InGame::Model
