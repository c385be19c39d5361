/*
 * Drives the stage clock from a stage's start to its end. `StageStartTask` stores the time limit,
 * lays out the draw icons, shows the target and begins the money watch; `UpdateTimerTask` turns
 * the time left into one fraction for the bar, the runner and the backdrop. Icons and fraction are
 * scaled by the same stored limit, so the start has to run before the updates mean anything.
 * `StageEndTask` drops the watch, which lives in its own lifetime, shorter than the view's.
 */
#include "ingame/flow/hud/TimerView.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/Tween.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/audio/AudioManager.h"

#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/scenery/BackGroundView.h"

namespace Torv::App::InGame::View {

void TimerView::Awake() {
    m_moneyView = SceneManager::Instance().Root().GetInChildren<MoneyView>();
    m_backGroundView = SceneManager::Instance().Root().GetInChildren<BackGroundView>();
    // No target until the first stage names one.
    TargetRow().SetActive(false);
}

// Falls back to the value's own node when it has no parent, so callers have something to show or
// hide either way.
Node& TimerView::TargetRow() const {
    Node& value = m_parts.targetValue->GetNode();
    return value.Parent() ? *value.Parent() : value;
}

std::vector<Node*> TimerView::IconObjects() const {
    std::vector<Node*> icons;
    for (const auto& icon : m_iconObjects)
        if (Node* node = icon.Get())
            icons.push_back(node);
    return icons;
}

Task<> TimerView::UpdateTimerTask(UpdateTimeArgs args) {
    // `args.TimeLimit` is the time left: 15 of 60 gives 1 - 0.25 = 0.75. A limit of 0 shows a full
    // bar and avoids the division.
    const float rate = m_timeLimit > 0 ? 1 - args.TimeLimit / m_timeLimit : 1;
    m_parts.timerSlider->SetValue(rate);
    m_parts.character->SetAnchoredPosition({rate * m_parts.characterGoalPosX, 0});
    if (m_backGroundView)
        m_backGroundView->UpdateBG(rate);
    co_return;
}

void TimerView::ShowStage(const BigInteger& targetAmount) {
    m_parts.timerSlider->SetValue(0);
    m_parts.collectObject->SetActive(false);
    m_parts.targetValue->SetValue(targetAmount);
    TargetRow().SetActive(true);
}

Task<> TimerView::StageStartTask(StageStartArgs args) {
    auto& audio = *AudioManager::Instance();
    m_timeLimit = static_cast<float>(args.TimeLimit);
    for (const auto& info : args.FacilityUpgradeInfos) {
        // A draw at 15 within a limit of 60 lands at 15 / 60 * 850 = 212.5.
        const float x = m_timeLimit > 0 ? info.Timing / m_timeLimit * k_barLength : 0;
        Node* icon = co_await Core::AssetLoadUtility::SafeInstantiateAsync(m_parts.facilityUpgradeUIs.at(info.Level),
                                                                           m_parts.iconRoot);
        if (!icon)
            throw std::runtime_error(fmt::format("No draw icon could be made for level {}", info.Level));
        icon->SetAnchoredPosition({x, 0});
        m_iconObjects.emplace_back(icon);
        audio.PlaySE(info.Level > 0 ? SEKey::SpecialLottery : SEKey::StageStartPopup);
        co_await Tweens::Jump(*icon, {x, 0}, m_parts.iconJumpPower, 1, m_parts.iconDuration).SetUnscaled();
    }

    audio.PlaySE(SEKey::StageStartPopup);
    m_parts.collectObject->SetActive(false);
    m_parts.targetValue->SetValue(args.TargetAmount);
    TargetRow().SetActive(true);
    Node& target = m_parts.targetValue->GetNode();
    co_await Tweens::Jump(target, target.AnchoredPosition(), m_parts.iconJumpPower, 1, m_parts.iconDuration)
        .SetUnscaled();

    if (m_moneyView)
        WatchMoney(m_moneyView->DisplayValue(), args.TargetAmount);

    Node& runner = *m_parts.character;
    // The runner starts flat, stretches to 1.2 of its height in the first half of the duration and
    // settles at 1 in the second.
    runner.SetAnchoredPosition({0, 0}).SetScale({1, 0}).SetActive(true);
    co_await Tweens::Scale(runner, Vec2{1, 1.2f}, m_parts.iconDuration * 0.5f).SetUnscaled();
    co_await Tweens::Scale(runner, Vec2{1, 1}, m_parts.iconDuration * 0.5f).SetUnscaled();
}

void TimerView::WatchMoney(Stream<BigInteger> displayValue, BigInteger targetAmount) {
    // Replacing the lifetime ends a watch left from an earlier stage, so two targets are never
    // compared at once.
    m_disposable.emplace();
    const Lifetime& watch = *m_disposable;
    displayValue
        .Subscribe([this, &watch, target = std::move(targetAmount)](const BigInteger& value) {
            // The flag makes only a crossing count. With a target of 100, 99 leaves the mark dark
            // and 100 lights it; after that a higher amount changes nothing, and 99 clears it.
            if (!m_isCollect && value >= target)
                watch.Spawn(CollectTargetAmountTask());
            else if (m_isCollect && value < target)
                watch.Spawn(BelowTargetAmountTask());
        })
        .AddTo(watch);
}

Task<> TimerView::StageEndTask() {
    m_parts.character->SetActive(false);
    m_disposable.reset();
    // Cleared so that the next stage's watch can light the mark again.
    m_isCollect = false;
    co_return;
}

Task<> TimerView::DestroyUpgradeIconTask() {
    // Unlisted before it animates, so that a removal that begins meanwhile takes the next icon.
    std::erase_if(m_iconObjects, [](const Handle<Node>& icon) { return !icon; });
    if (m_iconObjects.empty())
        co_return;
    // A handle rather than a pointer, because the icon may be destroyed during the jump or the
    // delay; it is checked again before `Destroy`.
    const Handle<Node> icon = m_iconObjects.front();
    m_iconObjects.erase(m_iconObjects.begin());
    co_await Tweens::Jump(*icon, icon->AnchoredPosition(), m_parts.iconJumpPower, 1, m_parts.iconDuration)
        .SetUnscaled();
    co_await DelayUnscaled(0.1f);
    if (icon)
        icon->Destroy();
}

Task<> TimerView::CollectTargetAmountTask() {
    AudioManager::Instance()->PlaySE(SEKey::WaveClear);
    m_isCollect = true;
    m_parts.collectObject->SetActive(true);
    co_return;
}

Task<> TimerView::BelowTargetAmountTask() {
    m_isCollect = false;
    m_parts.collectObject->SetActive(false);
    co_return;
}

} // namespace Torv::App::InGame::View
