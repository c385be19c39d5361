/*
 * Fills the facility panel of a card. Setup sets rarity and picture and leaves the rest to
 * SetupDescription, which writes description, development marker, work values and title, then
 * rebuilds the buff rows through CreateBuffUI. The rows are made asynchronously, so the steps
 * behind their awaits test a token from `m_setupCts` and drop the result once it is cancelled. A
 * panel can be set up repeatedly, which is why parts that do not apply are cleared or hidden.
 */
#include "ingame/cards/FacilityStatusUI.h"

#include "core/common/BigIntegerExtensions.h"
#include "core/save/UserData.h"
#include "core/settings/FacilityGroupSetting.h"
#include "core/settings/FacilityLevelSetting.h"
#include "core/text/TextTable.h"
#include "ingame/cards/CardText.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/theme/Theme.h"

namespace Torv::App::InGame::View {
namespace {

using Settings::FacilityLevelData;
using Settings::FacilityLevelSetting;

// The label's parent is switched along with the text, so an empty difference hides its whole
// container and a later one brings it back.
void SetDifference(Label& text, std::string value) {
    text.SetText(value);
    if (Node* container = text.GetNode().Parent())
        container->SetActive(!value.empty());
}

/// Like the general format of a float: no trailing zeros.
std::string PlainNumber(float value) {
    return fmt::format("{}", value);
}

} // namespace

// Each bound belongs to the higher colour: 99 is gray, 100 green, 200 blue and 300 orange.
PaletteEntry FacilityBuffUI::ValueColor(int value) {
    if (value < 100)
        return PaletteEntry::GrayTextColor;
    if (value < 200)
        return PaletteEntry::Green;
    return value < 300 ? PaletteEntry::Blue : PaletteEntry::Orange;
}

Task<> FacilityBuffUI::SetupTask(int value, std::string valueText, std::string assetPath, CancellationToken ct) {
    m_text.SetText(CardText::Colored(ValueColor(value), valueText));
    // The text is already written at this point; a cancelled setup skips only the icon.
    if (ct.IsCancelled())
        co_return;
    LoadCardPicture(m_iconImage, assetPath);
}

Task<> FacilityStatusUI::Setup(const FacilityRow* facilityData, std::optional<Data::FacilityStatus> facilityStatus,
                               bool isShowBuff, bool activeStatusText) {
    if (!facilityData)
        co_return;
    // Read before `facilityStatus` is moved into SetupDescription below. Without a status the card
    // shows level 1.
    const int level = facilityStatus ? facilityStatus->Level : 1;
    if (m_parts.rarityGaugeUI)
        m_parts.rarityGaugeUI->SetValue(facilityData->Rarity);
    if (m_parts.rarityFrame) {
        // The name's colours are shaded until they read well on the band.
        m_parts.rarityFrame->SetColor(Theme::RarityColor(facilityData->Rarity));
        m_parts.titleText->backdrop = Theme::RarityColor(facilityData->Rarity);
    }
    auto description = SetupDescription(facilityData, level, std::move(facilityStatus), isShowBuff, activeStatusText);
    if (m_parts.image)
        LoadCardPicture(*m_parts.image, FacilitySetting::GetSpriteAddress(*facilityData));
    co_await description;
}

Task<> FacilityStatusUI::SetupDescription(const FacilityRow* facilityData, int level,
                                          std::optional<Data::FacilityStatus> facilityStatus, bool isShowBuff,
                                          bool activeStatusText) {
    if (!facilityData)
        co_return;
    // A preview of a level the facility never reaches shows its last one, and says so.
    const bool isBeyondLast = level > facilityData->MaxLevel && facilityData->MaxLevel >= 1;
    // Level 5 of a facility whose last is 3 is shown as 3, with a red line above the description.
    // A `MaxLevel` below 1 switches this limit off.
    if (isBeyondLast)
        level = facilityData->MaxLevel;
    const auto* levelData = FacilityLevelSetting::Instance()->FindFacilityLevelData(facilityData->ID, level);
    if (!levelData)
        co_return;
    // Renewed only after the lookups have succeeded, so a call that finds no level data leaves the
    // token and the rows of the previous setup alone.
    const CancellationToken ct = m_setupCts.Renew();

    std::string statusText = activeStatusText && facilityStatus ? facilityStatus->CommonText : std::string();
    // The label gets a function instead of a finished string, so the table is read when the text
    // is made. It captures the ID and the status text by value and does not depend on this call's
    // data afterwards.
    m_parts.descriptionText->SetText([key = levelData->ID, statusText = std::move(statusText), isBeyondLast] {
        std::string description = CardText::Description(TextTable::GetFacilityDescription(key), statusText);
        if (isBeyondLast)
            description = CardText::Colored(PaletteEntry::Red, TextTable::GetUIText("FacilityNoHigherLevel")) + "\n" +
                          description;
        return description;
    });

    for (Node* marker : m_parts.developmentLevelUI)
        marker->SetActive(false);
    // The status's own development level goes before the table's. Levels count from 1, so level 2
    // lights the marker at index 1; 0 or a level beyond the markers lights none.
    const int devLevel = facilityStatus ? facilityStatus->DevLevel : levelData->DevelopmentLevel;
    if (devLevel > 0 && devLevel <= std::ssize(m_parts.developmentLevelUI))
        m_parts.developmentLevelUI[devLevel - 1]->SetActive(true);

    if (facilityData->IsWork) {
        m_parts.statusRoot->SetActive(true);
        WriteWorkValues(*facilityData, *levelData, facilityStatus);
    } else {
        m_parts.workRewardText->SetText("");
        m_parts.workTimeText->SetText("");
        SetDifference(*m_parts.addWorkRewardText, "");
        SetDifference(*m_parts.addWorkTimeText, "");
        m_parts.statusRoot->SetActive(false);
    }

    // `level` is the limited one here, so a preview of level 2 for a facility whose last level is
    // 1 gets no "+".
    m_parts.titleText->SetText([id = facilityData->ID, upgraded = level > 1] {
        const std::string name = TextTable::GetFacilityName(id);
        return upgraded ? CardText::Colored(PaletteEntry::Yellow, name + "+") : name;
    });

    // The pointers are dropped before their nodes are destroyed, so the list never refers to dead
    // rows.
    m_buffUIList.clear();
    m_parts.buffListRoot->DestroyChildren();
    const bool showBuffs =
        facilityData->IsReword && isShowBuff && facilityStatus && !facilityStatus->FacilityStatusBuffDataList.empty();
    m_parts.buffListRoot->SetActive(showBuffs);
    if (!showBuffs)
        co_return;
    // The row tasks are collected first and awaited in the order of the data, so `built` keeps
    // that order whichever row finishes first.
    std::vector<Task<FacilityBuffUI*>> rows;
    for (const auto& buff : facilityStatus->FacilityStatusBuffDataList)
        rows.push_back(CreateBuffUI(buff, ct));
    std::vector<FacilityBuffUI*> built;
    for (auto& row : rows)
        built.push_back(co_await row);
    if (ct.IsCancelled())
        co_return;
    // Rows that could not be made come back as null and are removed here, so the stored list holds
    // only usable ones.
    std::erase(built, nullptr);
    m_buffUIList = std::move(built);
}

void FacilityStatusUI::WriteWorkValues(const FacilityRow& facilityData, const Settings::FacilityLevelData& levelData,
                                       const std::optional<Data::FacilityStatus>& facilityStatus) {
    std::string reward = std::to_string(levelData.WorkReward);
    std::string time = PlainNumber(levelData.WorkTime);
    // From level 2 on, a value that improves on the level below is orange: a higher reward or a
    // shorter time. Going from 10 to 15 colours the reward; an equal value stays plain.
    if (levelData.Level > 1) {
        if (const auto* previous =
                FacilityLevelSetting::Instance()->FindFacilityLevelData(facilityData.ID, levelData.Level - 1)) {
            if (levelData.WorkReward > previous->WorkReward)
                reward = CardText::Colored(PaletteEntry::Orange, reward);
            if (levelData.WorkTime < previous->WorkTime)
                time = CardText::Colored(PaletteEntry::Orange, time);
        }
    }
    m_parts.workRewardText->SetText(reward);
    m_parts.workTimeText->SetText(time);
    SetDifference(*m_parts.addWorkRewardText, "");
    SetDifference(*m_parts.addWorkTimeText, "");

    if (facilityStatus) {
        // The difference is measured against the level's base value. A status of 120 over a base
        // of 100 gives a blue "+20", and 80 gives a red "-20", whose sign comes from the number
        // itself.
        const BigInteger difference = facilityStatus->WorkReward - BigInteger(levelData.WorkReward);
        if (difference != 0) {
            const std::string digits = UserData::Instance()->UseCustomNumberTextRp.Value()
                                           ? Core::ToCustomString(difference, 2)
                                           : difference.str();
            SetDifference(*m_parts.addWorkRewardText, difference > 0
                                                          ? CardText::Colored(PaletteEntry::Blue, digits, "+")
                                                          : CardText::Colored(PaletteEntry::Red, digits));
        }
        // The colours are the other way round from the reward, since a shorter time is the gain:
        // 2.5 against 3 gives a blue "-0.5". Differences within 0.05 are left out, as 0.04 would
        // be printed as 0.0.
        const float timeDifference = facilityStatus->WorkTime - levelData.WorkTime;
        if (timeDifference < -0.05f)
            SetDifference(*m_parts.addWorkTimeText,
                          CardText::Colored(PaletteEntry::Blue, fmt::format("{:.1f}", timeDifference)));
        else if (timeDifference > 0.05f)
            SetDifference(*m_parts.addWorkTimeText,
                          CardText::Colored(PaletteEntry::Red, fmt::format("{:.1f}", timeDifference), "+"));
    }

    // This comes last because it replaces the reward written above: facilities of this group show
    // "?" instead of a figure.
    const auto& randomGroup = Settings::FacilityGroupSetting::Instance()->RandomRewordFacilityGroup;
    if (std::ranges::find(randomGroup, facilityData.ID) != randomGroup.end())
        m_parts.workRewardText->SetText("?");
}

Task<FacilityBuffUI*> FacilityStatusUI::CreateBuffUI(Data::FacilityStatusBuffData data, CancellationToken ct) {
    Node* row = co_await Core::AssetLoadUtility::SafeInstantiateAsync(m_parts.buffUIAsset, m_parts.buffListRoot);
    if (!row || ct.IsCancelled())
        co_return nullptr;
    // The row stays hidden until its text and icon are set, so it is not seen half filled. One
    // cancelled midway remains hidden under `buffListRoot`, whose children the next
    // SetupDescription to get that far destroys.
    row->SetActive(false);
    auto* buff = row->Get<FacilityBuffUI>();
    if (!buff)
        co_return nullptr;
    co_await buff->SetupTask(data.Value, data.ValueText, data.IconAddress, ct);
    if (ct.IsCancelled())
        co_return nullptr;
    row->SetActive(true);
    co_return buff;
}

} // namespace Torv::App::InGame::View
