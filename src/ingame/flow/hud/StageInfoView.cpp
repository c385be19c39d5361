#include "ingame/flow/hud/StageInfoView.h"

#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "core/settings/LevelSetting.h"
#include "core/settings/StageSetting.h"
#include "ui/assets/AssetLoadUtility.h"

#if __has_include("ingame/panels/LevelItemUI.h")
#include "ingame/panels/LevelItemUI.h"
#define TORV_HUD_HAS_LEVEL_ITEM_UI 1
#endif

namespace Torv::App::InGame::View {

using Data::PlayData;
using Settings::GameLevelType;
using Settings::LevelSetting;

namespace {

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
    if (isNormal) {
        const std::string id = level->ID;
        m_parts.levelText->SetText(LiveText([id] {
            const std::string name = Localization::Get("UIText", "HudLevelName_" + id);
            return name.empty() ? id : name;
        }));
    }
    m_parts.levelText->GetNode().SetActive(isNormal);

    const Handle<StageInfoView> self(this);
    co_await Core::LoadSpriteTask(*m_parts.icon, LevelSetting::GetSpriteAddress(*level));
    if (!self)
        co_return;

    const auto& interruption = UserData::Instance()->InterruptionData;
    m_currentRound = playData.IsContinue && interruption ? interruption->currentRound : 0;
    m_roundCountText = playData.GameLevelID == "Challenge"
                           ? "∞"
                           : std::to_string(Settings::StageSetting::Instance()->StageCount(level->StageIndex));
    m_roundFormtText = m_parts.roundText->Text();
    ShowRound();

    for (const std::string& itemID : level->ItemIDList) {
        Node* row =
            co_await Core::AssetLoadUtility::SafeInstantiateAsync(m_parts.levelItemUIAsset, m_parts.descriptionRoot);
        if (!self)
            co_return;
        if (!row)
            continue;
#ifdef TORV_HUD_HAS_LEVEL_ITEM_UI
        if (auto* item = row->Get<LevelItemUI>())
            co_await item->SetupTask(itemID);
        if (!self)
            co_return;
#else
        (void)itemID;
#endif
        m_iconObjects.emplace_back(row);
    }

    if (!m_isHoverWired) {
        m_isHoverWired = true;
        Node& icon = m_parts.icon->GetNode();
        icon.SetHitArea(true);
        Node* description = m_parts.descriptionRoot;
        icon.OnPointer(PointerEventType::Enter)
            .Subscribe([description](const PointerEvent&) { description->SetActive(true); })
            .AddTo(Life());
        icon.OnPointer(PointerEventType::Exit)
            .Subscribe([description](const PointerEvent&) { description->SetActive(false); })
            .AddTo(Life());
    }
}

void StageInfoView::UpdateRoundText() {
    ++m_currentRound;
    ShowRound();
}

void StageInfoView::ShowRound() {
    m_parts.roundText->SetText(FormatRound(m_roundFormtText, m_currentRound, m_roundCountText));
}

} // namespace Torv::App::InGame::View
