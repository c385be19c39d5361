/*
 * Shows one board cell and plays its changes. Placing a facility or ground raises the smoke,
 * builds the new view hidden, waits until the smoke covers the cell, then swaps views and lets the
 * smoke clear. Facility and ground share that one smoke clip, so the two placement counters
 * together decide when a failed placement may clear it. The work bar, the worker slots and the
 * stage lifetime form a second group of state, which fresh placements and facility removals reset
 * through WorkKill.
 */
#include "ingame/board/tiles/TileView.h"

#include "core/settings/FacilitySetting.h"
#include "core/settings/GroundSetting.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/AssetCatalogue.h"
#include "engine/widgets/Bar.h"
#include "engine/widgets/Image.h"
#include "ingame/board/tiles/BoardNeighbours.h"
#include "ui/animation/ClipAnimationExtension.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/DoubleClickChecker.h"
#include "ui/input/SelectableExtensions.h"

namespace Torv::App::InGame::View {
namespace {

using Settings::FacilitySetting;
using Settings::GroundSetting;

void SetShown(Node* node, bool shown) {
    if (node)
        node->SetActive(shown);
}

bool IsShown(const Node* node) {
    return node && node->IsActive();
}

/// Lets a facility or ground view play its way out, or takes a node without one away at once.
template <class View>
void RemoveView(Node& node) {
    // The exit animation runs on the node's own life, so the caller neither waits for it nor has
    // to keep a handle to the node.
    if (auto* view = node.Get<View>())
        node.Life().Spawn(view->RemoveTask());
    else
        node.Destroy();
}

/// Plays a state of the smoke without waiting for it.
void Play(ClipPlayer* animation, std::string_view state) {
    if (animation)
        animation->Play(state);
}

} // namespace

Stream<TileView*> TileView::OnSelectButton() {
    Node& trigger = GetNode().SetHitArea(true);
    // The double-click test runs at each click, so a change of focus after the stream was built
    // still counts. The lambdas hold the node and this cell, so the stream must not be used after
    // the cell is gone.
    return trigger.OnPointer(PointerEventType::Click)
        .Where([&trigger] { return DoubleClickChecker::IsDoubleClick(trigger); })
        .Select([this] { return this; });
}

Stream<TileView*> TileView::OnFocusButton() {
    Node& trigger = GetNode();
    return Core::OnEnterOrClickAsObservable(trigger)
        .Where([&trigger] { return DoubleClickChecker::IsNotFocus(trigger); })
        .Select([this] { return this; });
}

FacilityView* TileView::Facility() const {
    return m_facilityView ? m_facilityView->Get<FacilityView>() : nullptr;
}

GroundView* TileView::Ground() const {
    return m_groundView ? m_groundView->Get<GroundView>() : nullptr;
}

const Settings::FacilityLevelSetting::FacilityLevelData* TileView::FacilityLevel() const {
    if (!m_facilityView)
        return nullptr;
    // The ID and level stay stored after a removal, so the view handle tested above, not these
    // fields, tells whether the cell shows a facility.
    return Settings::FacilityLevelSetting::Instance()->FindFacilityLevelData(m_facilityID, m_facilityLevel);
}

Task<> TileView::SetupTask(int x, int y) {
    Position = {x, y};
    return {};
}

// The sound plays even when the index has no cursor and nothing else happens.
void TileView::ShowSelectCursor(int index) {
    AudioManager::TryPlaySE(SEKey::TileFocus);
    if (index < 0 || index >= std::ssize(m_parts.selectCursorImages))
        return;
    ClipPlayer* cursor = m_parts.selectCursorImages[index];
    cursor->GetNode().SetActive(true);
    if (cursor->GetState("loop"))
        cursor->Play("loop");
    // Only the focus cursor moves the tap-twice focus; cursor 1 leaves it where it was.
    if (index == 0)
        Life().Spawn(SetFocusAsync(true));
}

void TileView::EraseSelectCursor(int index) {
    if (index >= 0 && index < std::ssize(m_parts.selectCursorImages))
        m_parts.selectCursorImages[index]->GetNode().SetActive(false);
}

bool TileView::IsCursorShown(int index) const {
    return index >= 0 && index < std::ssize(m_parts.selectCursorImages) &&
           m_parts.selectCursorImages[index]->GetNode().IsActive();
}

// The wait lets the tap that moved the focus finish against the old focus. Set at once, the same
// tap could also pass as the confirming one.
Task<> TileView::SetFocusAsync(bool) {
    co_await NextFrame();
    DoubleClickChecker::SetSelectObject(&GetNode());
}

void TileView::SetUpgradeParticle(bool enable) {
    SetShown(m_parts.canUpgradeParticle, enable);
}

bool TileView::IsUpgradeParticleShown() const {
    return IsShown(m_parts.canUpgradeParticle);
}

void TileView::SetUsingAbilityParticle(bool enable) {
    SetShown(m_parts.usingAbilityParticle, enable);
}

bool TileView::IsUsingAbilityParticleShown() const {
    return IsShown(m_parts.usingAbilityParticle);
}

// The guard keeps a reference to the flag, so the caller's bool must outlive it. With a facility
// and a ground placement both under way the sum is 2: if the first fails, the smoke stays and the
// sum drops to 1; if the second fails too, 1 <= 1 holds and the smoke clears.
ScopeGuard TileView::ClearSmokeUnlessShown(const bool& isShown) {
    // Runs while the placement still counts itself; another placement under way keeps the smoke for its own view.
    return ScopeGuard([self = Handle<TileView>(this), &isShown] {
        if (self && !isShown && self->m_placingFacilityCount + self->m_placingGroundCount <= 1)
            Play(self->m_parts.upgradeAnimation, "out");
    });
}

Task<> TileView::SetFacilityTask(std::string id, int level, bool isLevelUp) {
    ++m_placingFacilityCount;
    // The task may end after the cell, when the run is left during the smoke.
    const ScopeGuard placed([self = Handle<TileView>(this)] {
        if (self)
            --self->m_placingFacilityCount;
    });
    // Declared after the counter's guard and before the smoke's. Locals are destroyed in reverse
    // order, so the smoke guard still finds this flag alive and this placement counted.
    bool isShown = false;
    const ScopeGuard smoke = ClearSmokeUnlessShown(isShown);
    // A new facility starts with a clean work display, while a level-up leaves the bar, the taken
    // slots and the stage lifetime alone.
    if (!isLevelUp)
        WorkKill();
    Play(m_parts.upgradeAnimation, "in");
    AudioManager::TryPlaySE(SEKey::FacilityBuild);
    const auto* row = FacilitySetting::Instance()->FindFacilityData(id);
    if (!row)
        throw std::invalid_argument(fmt::format("There is no facility {}", id));
    Node* instance = co_await Core::AssetLoadUtility::SafeInstantiateAsync(FacilitySetting::GetPrefabAddress(),
                                                                           m_parts.facilityRoot);
    if (!instance)
        throw std::runtime_error(fmt::format("The facility {} could not be shown", id));
    // The handle turns null if the node is destroyed during the waits below, which a raw pointer
    // could not show.
    const Handle<Node> view(instance);
    // Hidden until the smoke covers the cell, so that the old and the new view are not seen
    // together.
    instance->SetActive(false);
    if (auto* facility = instance->Get<FacilityView>())
        co_await facility->SetupTask(row, level, FacilitySetting::GetSpriteAddress(*row));
    co_await Core::WaiteForAnimation(m_parts.upgradeAnimation, "in");
    if (!view)
        co_return;
    // Looked up after the waits, not before: an overlapping placement may have put its own view
    // here meanwhile, and that is the one to replace.
    if (Node* previous = m_facilityView.Get(); previous && previous != view.Get())
        previous->Destroy();
    // View, ID and level change together with no wait between them, so FacilityLevel never pairs
    // the new view with the old row.
    m_facilityView = view;
    m_facilityID = id;
    m_facilityLevel = level;
    view->SetActive(true);
    isShown = true;
    Play(m_parts.upgradeAnimation, "out");
    // Lets UpdateProgress show the bar from now on, even without a call to WorkStartTask.
    m_isWorkStart = true;
}

// Follows the same steps as SetFacilityTask but counts separately, so RemoveFacilityTask does not
// wait for a ground that is loading.
Task<> TileView::SetGroundTask(std::string id) {
    ++m_placingGroundCount;
    // The task may end after the cell, when the run is left during the smoke.
    const ScopeGuard placed([self = Handle<TileView>(this)] {
        if (self)
            --self->m_placingGroundCount;
    });
    bool isShown = false;
    const ScopeGuard smoke = ClearSmokeUnlessShown(isShown);
    Play(m_parts.upgradeAnimation, "in");
    AudioManager::TryPlaySE(SEKey::FacilityBuild);
    const auto* row = GroundSetting::Instance()->FindGroundData(id);
    if (!row)
        throw std::invalid_argument(fmt::format("There is no ground {}", id));
    Node* instance =
        co_await Core::AssetLoadUtility::SafeInstantiateAsync(GroundSetting::GetPrefabAddress(), m_parts.groundRoot);
    if (!instance)
        throw std::runtime_error(fmt::format("The ground {} could not be shown", id));
    const Handle<Node> view(instance);
    instance->SetActive(false);
    if (auto* ground = instance->Get<GroundView>())
        co_await ground->SetupTask(row, GroundSetting::GetSpriteAddress(*row));
    co_await Core::WaiteForAnimation(m_parts.upgradeAnimation, "in");
    if (!view)
        co_return;
    if (Node* previous = m_groundView.Get(); previous && previous != view.Get())
        previous->Destroy();
    m_groundView = view;
    view->SetActive(true);
    isShown = true;
    Play(m_parts.upgradeAnimation, "out");
}

Task<> TileView::WorkStartTask() {
    AudioManager::TryPlaySE(SEKey::WorkStart);
    if (m_parts.progressBar) {
        // Emptied before it is shown, so the bar does not appear with the last job's progress.
        m_parts.progressBar->SetValue(0);
        m_parts.progressBar->GetNode().SetActive(true);
    }
    if (m_parts.progressBarImage)
        m_parts.progressBarImage->SetColor(m_parts.workColor);
    m_isWorkStart = true;
    return {};
}

void TileView::UpdateProgress(float progress) {
    if (!m_isWorkStart || !m_parts.progressBar)
        return;
    m_parts.progressBar->GetNode().SetActive(true);
    m_parts.progressBar->SetValue(progress);
}

void TileView::WorkEnd() {
    if (m_parts.progressBar)
        m_parts.progressBar->GetNode().SetActive(false);
    m_workerCount = 0;
    m_isWorkStart = false;
}

void TileView::StageStart() {
    // Replaces any lifetime left from before, which ends it.
    m_cts.emplace();
}

// Unlike WorkEnd and WorkKill, this leaves m_isWorkStart as it is, and it leaves no stage lifetime
// until StageStart or WorkKill makes one.
void TileView::StageEnd() {
    m_cts.reset();
    if (m_parts.progressBar)
        m_parts.progressBar->GetNode().SetActive(false);
    m_workerCount = 0;
}

void TileView::WorkKill() {
    m_isWorkStart = false;
    if (m_parts.progressBar)
        m_parts.progressBar->GetNode().SetActive(false);
    m_workerCount = 0;
    // Ends the old lifetime and opens a fresh one at once, so work can go on within the same
    // stage.
    m_cts.emplace();
}

bool TileView::IsProgressShown() const {
    return m_parts.progressBar && m_parts.progressBar->GetNode().IsActive();
}

float TileView::Progress() const {
    return m_parts.progressBar ? m_parts.progressBar->Value() : 0;
}

Node* TileView::GetWokPosition() {
    const auto& slots = m_parts.workPositions;
    // With three slots, the first three calls return slots 0, 1 and 2. The fourth returns slot 0
    // and the count stays at 3 until the work display is reset.
    if (m_workerCount >= 0 && m_workerCount < std::ssize(slots))
        return slots[m_workerCount++];
    return slots.empty() ? nullptr : slots.front();
}

Task<> TileView::RemoveFacilityTask() {
    // Only a placement in flight is worth waiting for: a cell that shows nothing and loads nothing has nothing to lose.
    while (!m_facilityView && IsPlacingFacility())
        co_await NextFrame();
    if (Node* view = m_facilityView.Get())
        RemoveView<FacilityView>(*view);
    // Cleared while the old view may still be playing its way out, so HasFacility is already false
    // and a new placement will not destroy that view early.
    m_facilityView = {};
    WorkKill();
}

Task<> TileView::RemoveGroundTask() {
    while (!m_groundView && m_placingGroundCount > 0)
        co_await NextFrame();
    if (Node* view = m_groundView.Get())
        RemoveView<GroundView>(*view);
    m_groundView = {};
}

Task<> TileView::RemoveFacilityTask_SmockEffect() {
    // The view is destroyed only once the smoke covers it, so the player does not see it vanish.
    co_await Core::AwaitablePlay(m_parts.upgradeAnimation, "in");
    if (Node* view = m_facilityView.Get())
        view->Destroy();
    m_facilityView = {};
    Play(m_parts.upgradeAnimation, "out");
    WorkKill();
}

void TileView::ShowAbilityRengeArea(bool active) {
    SetShown(m_parts.abilityRengeArea, active);
}

bool TileView::IsAbilityRengeAreaShown() const {
    return IsShown(m_parts.abilityRengeArea);
}

void TileView::OnDestroy() {
    m_cts.reset();
}

} // namespace Torv::App::InGame::View
