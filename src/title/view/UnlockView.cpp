/*
 * Decides which unlock announcement the save still owes and plays it. CheckUnlockTask picks the
 * entry; UnlockTownTask or UnlockModeTask then runs the opening in FadeInTask, shows its own part,
 * calls the callback that sets the flag and saves, and waits in WaitForTapTask before hiding the
 * root. The flags in StageClearStatus are the memory between calls: once a flag is set,
 * CheckUnlockTask passes over that announcement.
 */
#include "title/view/UnlockView.h"

#include "core/save/UserData.h"
#include "core/settings/TownSetting.h"
#include "core/text/TextTable.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Tween.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/SelectableExtensions.h"

namespace Torv::App::Title::View {
namespace {

constexpr Color k_backdrop{0, 0, 0, 0.85f};

// The target is the node's own position, so the node lands where it started.
void Jump(Node& node) {
    Tweens::Jump(node, node.AnchoredPosition(), 100, 1, 0.5f);
}

// The entry may play once previousTown has at least one clear. The flag is a pointer to member, so
// that one search and one recording lambda serve the whole table.
struct Announcement {
    bool StageClearStatus::* flag;
    const char* previousTown;
    const char* town; ///< None for the special mode.
};

// The order matters, because only the first entry with an unset flag is looked at. A town added in
// the middle also becomes the previousTown of the entry after it.
constexpr std::array<Announcement, 5> k_announcements{{
    {&StageClearStatus::IsUnlockResourceTown, "OfficeTown", "ResourceTown"},
    {&StageClearStatus::IsUnlockMerchantTown, "ResourceTown", "MerchantTown"},
    {&StageClearStatus::IsUnlockRobotTown, "MerchantTown", "RobotTown"},
    {&StageClearStatus::IsUnlockLuckyTown, "RobotTown", "LuckyTown"},
    {&StageClearStatus::IsUnlockSpecial, "LuckyTown", nullptr},
}};

} // namespace

Task<> UnlockView::CheckUnlockTask() {
    UserData& userData = *UserData::Instance();
    StageClearStatus& status = userData.StageClearStatus;
    if (!status.IsUnlockOfficeTown && !userData.IsFirstPlay)
        co_await UnlockTownTask("OfficeTown", [&] {
            status.IsUnlockOfficeTown = true;
            userData.SaveUserData();
        });
    // With ResourceTown recorded and MerchantTown not, the clears of ResourceTown alone decide.
    // Without one nothing plays, and later entries are not tried.
    const auto due = std::ranges::find_if(k_announcements, [&](const auto& entry) { return !(status.*entry.flag); });
    if (due == k_announcements.end() || status.GetClearList(due->previousTown).empty())
        co_return;
    const auto record = [&status, &userData, flag = due->flag] {
        status.*flag = true;
        userData.SaveUserData();
    };
    if (due->town)
        co_await UnlockTownTask(due->town, record);
    else
        co_await UnlockModeTask(record);
    // Only the ResourceTown entry, the first in the table, leads to the review request. It is
    // spawned, not awaited, so the caller does not wait for it.
    if (due == k_announcements.begin())
        Life().Spawn(ShowReviewAsync({}));
}

// Takes about 0.9 seconds: 0.5 for the backdrop, 0.2 until the sound and 0.2 before the caller
// shows its own part.
Task<> UnlockView::FadeInTask() {
    m_root->SetActive(true);
    co_await Tweens::Tint(*m_bgImage, k_backdrop, 0.5f);
    co_await Delay(0.2f);
    AudioManager::Instance()->PlaySE(SEKey::PowerUpFacility);
    co_await Delay(0.2f);
}

// Listening starts only here, so a tap made during the animation does not dismiss the
// announcement.
Task<> UnlockView::WaitForTapTask() {
    co_await Core::OnLeftClickAsObservable(*m_bgImage).First();
    AudioManager::Instance()->PlaySE(SEKey::Confirm);
}

Task<> UnlockView::UnlockTownTask(std::string townID, std::function<void()> onShown) {
    co_await FadeInTask();
    m_unlockTown->SetActive(true);
    m_townText->SetText(LiveText::Entry("UIText", townID));
    const auto* town = Settings::TownSetting::Instance()->GetTownData(townID);
    if (!town)
        throw std::runtime_error(fmt::format("The town {} is not in the town table", townID));
    // The sprite is loaded before its node is shown, so that the picture does not appear with an
    // earlier image.
    co_await Core::LoadSpriteTask(*m_townImage, Settings::TownSetting::GetSpriteAddress(*town));
    m_townImage->GetNode().SetActive(true);
    Jump(m_townImage->GetNode());
    AudioManager::Instance()->PlaySE(SEKey::ShopItemPopup);
    co_await Delay(0.4f);
    m_unlockModeText->SetText(LiveText::Entry("UIText", "UnlockTownText"));
    m_unlockModeText->StartTyping();
    if (onShown)
        onShown();
    co_await WaitForTapTask();
    m_unlockTown->SetActive(false);
    m_root->SetActive(false);
}

Task<> UnlockView::UnlockModeTask(std::function<void()> onShown) {
    co_await FadeInTask();
    m_unlockMode->SetActive(true);
    m_unlockImage1->SetActive(true);
    Jump(*m_unlockImage1);
    AudioManager::Instance()->PlaySE(SEKey::ShopItemPopup);
    co_await Delay(0.4f);
    m_unlockImage2->SetActive(true);
    Jump(*m_unlockImage2);
    // The same key as 0.4 seconds before. That is well past the short time in which PlaySE ignores
    // a repeat.
    AudioManager::Instance()->PlaySE(SEKey::ShopItemPopup);
    co_await Delay(0.4f);
    m_unlockModeText->SetText(LiveText::Entry("UIText", "UnlockModeText"));
    m_unlockModeText->StartTyping();
    // Neither the record nor the wait for the tap begins until the whole text has been typed.
    co_await WaitUntil([this] { return !m_unlockModeText->IsTyping(); });
    if (onShown)
        onShown();
    co_await WaitForTapTask();
    m_unlockMode->SetActive(false);
    m_root->SetActive(false);
}

Task<> UnlockView::ShowReviewAsync(CancellationToken token) {
    IReviewService& review = Engine::Instance().GetDevice().Review();
    // The request can come back empty, and the token can be cancelled while it runs, so both are
    // checked before the launch.
    const std::optional<ReviewInfo> info = co_await review.RequestReviewFlow();
    if (!info || token.IsCancelled())
        co_return;
    co_await review.LaunchReviewFlow(*info);
}

} // namespace Torv::App::Title::View
