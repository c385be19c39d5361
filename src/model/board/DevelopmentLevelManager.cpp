#include "model/board/DevelopmentLevelManager.h"

#include "core/run/PlayData.h"
#include "model/GameLogicContext.h"
#include "model/Retire.h"
#include "model/ability/IAbilityBuilder.h"

namespace Torv::App::InGame::Model {
namespace {

const DevelopmentLevelSetting::DevelopmentLevelData* FindTownRow(int level) {
    return DevelopmentLevelSetting::Instance()->GetDevelopmentLevelData(PlayData::Instance()->TownID, level);
}

} // namespace

std::string DevelopmentLevelAbilityBase::IconAddress() const {
    return DevelopmentLevelSetting::GetSpriteAddress(*m_developmentLevelData);
}

void DevelopmentLevelManager::Clear() {
    for (std::size_t i = 0; i < m_developmentLevelAbilities.size(); ++i)
        m_developmentLevelAbilities[i]->RemoveAbilityAll();
}

void DevelopmentLevelManager::AddDevelopmentLevel(int count) {
    if (count == 0)
        return;
    UpdateDevelopmentLevelArgs args{.AddDevelopmentLevel = count};
    for (int i = 0; i < count; ++i)
        args.IsActivateAbility |= StepUp();
    for (int i = 0; i > count; --i)
        args.IsDeactivateAbility |= StepDown();

    PlayData& play = *PlayData::Instance();
    play.PlayRecordData.developmentLevel = play.DevelopmentLevel;
    args.ActivateAblityCount = static_cast<int>(m_developmentLevelAbilities.size());
    m_context->OnUpdateDevelopmentLevelSubject.OnNext(args);
}

bool DevelopmentLevelManager::StepUp() {
    const auto* row = FindTownRow(++PlayData::Instance()->DevelopmentLevel);
    if (!row)
        return false;
    // Listed before its ability is built, so that the list stays in level order if that set-up moves the level again.
    auto* owner = m_developmentLevelAbilities.emplace_back(std::make_unique<DevelopmentLevelAbilityBase>()).get();
    owner->Setup(*row);
    m_context->AbilityBuilder->CreateAbility(row->AbilityID, owner, nullptr, *m_context, false);
    return true;
}

bool DevelopmentLevelManager::StepDown() {
    const auto* row = FindTownRow(PlayData::Instance()->DevelopmentLevel--);
    if (!row || m_developmentLevelAbilities.empty())
        return false;
    auto owner = std::move(m_developmentLevelAbilities.back());
    m_developmentLevelAbilities.pop_back();
    owner->RemoveAbilityAll();
    Retire(std::move(owner));
    return true;
}

} // namespace Torv::App::InGame::Model
