/*
 * Wipes the screen by scaling one node, which is the hole in the overlay. InTask shrinks it and
 * leaves the cover up; OutTask widens it and hides the cover. Both pass their steps to Play, which
 * takes over from a running sequence and sets m_isShow and the root's activity when the new one
 * completes.
 */
#include "ui/transition/WipeManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/AssetCatalogue.h"
#include "engine/widgets/Blocker.h"
#include "engine/widgets/HoleOverlay.h"
#include "ui/SortOrder.h"

namespace Torv::App {
namespace {

constexpr float IN_SCALE = 15;
constexpr float MID_SCALE1 = 0.8f;
constexpr float MID_SCALE2 = 1.2f;
constexpr Color k_coverColor = Color::FromRgb(0x4A3222);
constexpr Color k_iconColor = Color::FromRgb(0xFFD166);
constexpr float k_iconSize = 280;

} // namespace

void WipeManager::OnAttach() {
    m_root = &GetNode().Stretch().AddChild("Cover").Stretch().SetSortOrder(SortOrder::k_wipe).SetActive(false);
    m_root->Add<Blocker>();
    // The hole fills in as it narrows, so the change of scene behind it is never seen.
    Node& filling = m_root->AddChild("Filling").Stretch();
    filling.Add<Image>(k_iconColor);
    m_iconRect = &m_root->AddChild("Icon").SetSize({k_iconSize, k_iconSize});
    auto& cover = m_root->AddChild("Overlay").Stretch().Add<HoleOverlay>(*m_iconRect, k_coverColor);
    cover.SetShape(AssetCatalogue::Instance().LoadSprite("Sprite/UI/WipeHole.png"));
    // The filling is clear down to a scale of 6, half opaque at 4 and solid from 2 on, so it is
    // already solid when the hole reaches 1.2 or 0.8.
    const auto fill = [this, &filling] { filling.SetOpacity(std::clamp((6 - m_iconRect->Scale().x) / 4, 0.0f, 1.0f)); };
    Runtime::Current().OnUpdate().Subscribe(fill).AddTo(Life());
    filling.SetOpacity(0);
}

// This is no coroutine, so it has read the steps before it returns. A coroutine would keep a mere
// view of a list that dies with the caller's expression.
Task<> WipeManager::Play(std::initializer_list<Step> steps, bool endsCovered) {
    Sequence sequence(*this);
    for (const Step& step : steps)
        sequence.Append(Tweens::Scale(*m_iconRect, step.scale, step.seconds).SetEase(step.ease));
    sequence.SetUnscaled().OnComplete([this, endsCovered] {
        m_isShow = endsCovered;
        m_root->SetActive(endsCovered);
    });
    // Stores the new sequence and kills the previous one, so that two wipes do not scale the same
    // node at once.
    std::exchange(m_running, sequence).Kill();
    return sequence.Wait();
}

Task<> WipeManager::InTask() {
    // Set before the root is activated, so the cover first appears with its hole wide open.
    m_iconRect->SetScale(IN_SCALE);
    m_root->SetActive(true);
    return Play(
        {{MID_SCALE1, 0.2f, Ease::InCubic}, {MID_SCALE2, 0.2f, Ease::OutCubic}, {MID_SCALE1, 0.4f, Ease::InCubic}},
        true);
}

Task<> WipeManager::OutTask() {
    if (!m_isShow)
        return {};
    return Play(
        {{MID_SCALE2, 0.4f, Ease::InCubic}, {MID_SCALE1, 0.2f, Ease::OutCubic}, {IN_SCALE, 0.2f, Ease::InCubic}},
        false);
}

Task<> WipeManager::InOutTask() {
    co_await InTask();
    co_await OutTask();
}

} // namespace Torv::App
