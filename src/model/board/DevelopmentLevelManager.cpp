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

/// The lowest level above `level` and at most `last` that has a row of the town, or else `last` (clamped to an int).
std::int64_t NextRowLevel(int level, std::int64_t last) {
    last = std::min<std::int64_t>(last, std::numeric_limits<int>::max());
    for (const auto* row :
         DevelopmentLevelSetting::Instance()->GetDevelopmentLevelDataList(PlayData::Instance()->TownID))
        if (row->Level > level && row->Level < last)
            last = row->Level;
    return last;
}

/// The highest level at most `level` and above `last` that has a row of the town, or else `last` + 1 (clamped).
std::int64_t PreviousRowLevel(int level, std::int64_t last) {
    std::int64_t highest = std::max<std::int64_t>(last, std::numeric_limits<int>::min()) + 1;
    for (const auto* row :
         DevelopmentLevelSetting::Instance()->GetDevelopmentLevelDataList(PlayData::Instance()->TownID))
        if (row->Level <= level && row->Level > highest)
            highest = row->Level;
    return highest;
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
    // The change goes one level at a time, but levels without a row are passed over in one stride, so that its cost
    // is the number of the town's rows and not the size of the change. The level stops at the limits of an int.
    PlayData& play = *PlayData::Instance();
    for (std::int64_t left = count; left > 0 && play.DevelopmentLevel < std::numeric_limits<int>::max();) {
        const std::int64_t row = NextRowLevel(play.DevelopmentLevel, std::int64_t{play.DevelopmentLevel} + left);
        left -= row - play.DevelopmentLevel;
        play.DevelopmentLevel = static_cast<int>(row - 1);
        args.IsActivateAbility |= StepUp();
    }
    for (std::int64_t left = -std::int64_t{count};
         left > 0 && play.DevelopmentLevel > std::numeric_limits<int>::min();) {
        const std::int64_t row = PreviousRowLevel(play.DevelopmentLevel, std::int64_t{play.DevelopmentLevel} - left);
        left -= play.DevelopmentLevel - row + 1;
        play.DevelopmentLevel = static_cast<int>(row);
        args.IsDeactivateAbility |= StepDown();
    }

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
