/*
 * Fills the stage information from the run's level and keeps the round counter current.
 * `SetupTask` loads the icon, works out the round and the total, adds the item rows and wires the
 * hover; `UpdateRoundText` later changes the round alone. Both go through `ShowRound`, which
 * dereferences the format stored by the set-up, so the set-up has to get that far first. The
 * set-up checks a handle to itself after its loads, because the view can be destroyed while it
 * waits.
 */
#include "ingame/flow/hud/StageInfoView.h"

#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "core/settings/LevelSetting.h"
#include "core/settings/StageSetting.h"
#include "core/text/TextUtility.h"
#include "ui/assets/AssetLoadUtility.h"

#include "ingame/cards/ItemStatusUI.h"

namespace Torv::App::InGame::View {

using Data::PlayData;
using Settings::GameLevelType;
using Settings::LevelSetting;

namespace {

// The format is known only at run time, so a malformed one, say with an unclosed brace, throws
// here instead of failing to compile. The counter then reads like "3/10".
std::string FormatRound(const std::string& format, int round, const std::string& total) {
    try {
        return fmt::format(fmt::runtime(format), round, total);
    } catch (const fmt::format_error&) {
        return fmt::format("{}/{}", round, total);
    }
}

} // namespace

Task<> StageInfoView::SetupTask() {
    const auto& playData = *PlayData::Instance();
    const auto* level = LevelSetting::Instance()->GetLevelData(playData.GameLevelID);
    if (!level)
        throw std::runtime_error(fmt::format("There is no level {}", playData.GameLevelID));

    const bool isNormal = level->Type == GameLevelType::Normal;
    if (isNormal)
        m_parts.levelText->SetText(
            [id = level->ID, town = playData.TownID] { return TextUtility::LevelName(id, town); });
    m_parts.levelText->GetNode().SetActive(isNormal);

    const Handle<StageInfoView> self(this);
    co_await Core::LoadSpriteTask(*m_parts.icon, LevelSetting::GetSpriteAddress(*level));
    if (!self)
        co_return;

    // A snapshot at stage level 4 gives round 5; a new run, or a continued one without a snapshot,
    // gives 0 + 1 = 1.
    const auto& interruption = UserData::Instance()->InterruptionData;
    // A continued run's snapshot holds the stage level of the stage that it resumes.
    m_currentRound = (playData.IsContinue && interruption ? interruption->currentRound : 0) + 1;
    const bool isChallenge = playData.GameLevelID == "Challenge";
    m_roundCountText =
        isChallenge ? "∞" : std::to_string(Settings::StageSetting::Instance()->StageCount(level->StageIndex));
    if (!m_roundFormtText)
        m_roundFormtText = m_parts.roundText->Source();
    ShowRound();
    m_parts.roundText->GetNode().SetActive(true);

    for (const std::string& itemID : level->ItemIDList) {
        Node* row =
            co_await Core::AssetLoadUtility::SafeInstantiateAsync(m_parts.levelItemUIAsset, m_parts.descriptionRoot);
        if (!self)
            co_return;
        if (!row)
            continue;
        if (auto* item = row->GetInChildren<LevelItemUI>())
            co_await item->SetupTask(itemID);
        if (!self)
            co_return;
        // Listed after the item's own set-up has finished, so `RowCount` leaves out a row that is
        // still being filled.
        m_iconObjects.emplace_back(row);
    }

    if (!m_isHoverWired) {
        m_isHoverWired = true;
        // The rules stay up while the pointer is on them too, so that the icons in their texts can be hovered.
        Node& icon = m_parts.icon->GetNode();
        Node* description = m_parts.descriptionRoot;
        icon.SetHitArea(true);
        // Slot 0 is the icon and slot 1 the rules. The four handlers share the array, and it lives
        // as long as they hold it.
        auto isOver = std::make_shared<std::array<bool, 2>>();
        const auto follow = [this, description, isOver](Node& node, int part) {
            for (const bool enters : {true, false})
                node.OnPointer(enters ? PointerEventType::Enter : PointerEventType::Exit)
                    .Subscribe([description, isOver, part, enters](const PointerEvent&) {
                        (*isOver)[part] = enters;
                        description->SetActive((*isOver)[0] || (*isOver)[1]);
                    })
                    .AddTo(Life());
        };
        follow(icon, 0);
        follow(*description, 1);
    }
}

void StageInfoView::UpdateRoundText(int stageLevel) {
    m_currentRound = stageLevel + 1;
    ShowRound();
}

void StageInfoView::ShowRound() {
    // Endless stages past the level's last one go on counting over the level's stages.
    m_parts.roundText->SetText([format = *m_roundFormtText, round = m_currentRound, total = m_roundCountText] {
        // Resolved inside the callback, so the format follows the selected locale while the round
        // and total stay as captured.
        return FormatRound(format.Resolve(), round, total);
    });
}

} // namespace Torv::App::InGame::View
