/*
 * Runs the game-mode window from its opening to the player's choice. ShowTask slides the window in
 * and waits on its buttons, SetupTask fills the mode panels, and ChangeMode shows one of them and
 * records it in CurrentGameMode, where the choice can be read afterwards. Each mode works out its
 * lock from the saved clears and sets up its pickers; the pickers' update streams lead back into
 * ChangeTown and ChangeLevel. The views outlive a single showing, so the m_isBound flags keep a
 * repeated setup from subscribing twice.
 */
#include "title/view/GameSelectView.h"

#include "core/save/StageClearUtility.h"
#include "core/save/UserData.h"
#include "core/settings/TownSetting.h"
#include "core/text/TextTable.h"
#include "engine/scene/Tween.h"

namespace Torv::App::Title::View {
namespace {

using namespace Settings;

const std::vector<TownSetting::TownData>& Towns() {
    return TownSetting::Instance()->TownDataList;
}

/// The special and challenge modes open once every town has a clear.
bool IsAnyTownUncleared() {
    // A town counts as cleared with a single cleared level. One town with an empty clear list is
    // enough to keep both modes shut.
    auto& status = UserData::Instance()->StageClearStatus;
    return std::ranges::any_of(Towns(), [&](const auto& town) { return status.GetClearList(town.ID).empty(); });
}

} // namespace

// Steps past either end come round to the other: with 5 entries, -1 gives 4 and 5 gives 0. It does
// not take a remainder, so -3 also gives 4 and 7 gives 0. An empty list gives 0, which is then no
// valid index.
int WrapIndex(int index, int count) {
    if (count <= 0)
        return 0;
    if (index < 0)
        return count - 1;
    return index >= count ? 0 : index;
}

// Tabs

void ModeButtonUI::Start() {
    // Bound to the component's life, so the handlers, which hold a bare this, end with the tab.
    Node& node = m_button->GetNode();
    node.OnPointer(PointerEventType::Enter).Subscribe([this] { m_descriptoinWindow->SetActive(true); }).AddTo(Life());
    node.OnPointer(PointerEventType::Exit).Subscribe([this] { m_descriptoinWindow->SetActive(false); }).AddTo(Life());
}

void ModeButtonUI::SetState(bool isActive) {
    m_grayOutObject->SetActive(!isActive);
    // The current tab keeps its description on hover, and cannot be pressed, also after the window is shown again.
    m_button->SetAvailable(!isActive);
}

// Normal mode

Task<> NormalModeView::SetupTask() {
    // Needs at least one town, as front() on an empty list is undefined.
    const auto& town = Towns().front();
    const auto& clears = UserData::Instance()->StageClearStatus.GetClearList(town.ID);
    const auto levels = LevelSetting::Instance()->GetLevelDataListByType(GameLevelType::Normal, town.ID);
    // Opens on the first level without a clear. With the first two of five levels cleared the
    // index is 2; with all five cleared it is 5, one past the last.
    const auto uncleared =
        std::ranges::find_if(levels, [&](const auto* level) { return !Core::Contains(clears, level->ID); });
    const int start = static_cast<int>(uncleared - levels.begin());
    // Comes before the level picker's setup, which is passed the m_isLock that this call sets.
    CheckLock(town.ID);
    std::vector<Task<>> setups;
    setups.push_back(m_townUI->SetupTask(0));
    setups.push_back(m_levelUI->SetupTask(start, town.ID, m_isLock));
    co_await WhenAll(std::move(setups));
    // The exchange returns the old value and sets the flag in one step, so only the first setup
    // subscribes. A second subscription would handle each arrow press twice.
    if (!std::exchange(m_isBound, true)) {
        m_townUI->OnUpdateTown().Subscribe([this](int index) { ChangeTown(index); }).AddTo(Life());
        m_levelUI->OnUpdateLevel().Subscribe([this](int index) { ChangeLevel(index); }).AddTo(Life());
    }
}

void NormalModeView::ChangeTown(int index) {
    const int wrapped = WrapIndex(index, static_cast<int>(Towns().size()));
    const std::string townID = Towns()[wrapped].ID;
    // Settles the lock for the new town before the pickers start, as the level picker is told
    // about it below.
    CheckLock(townID);
    Life().Spawn(m_townUI->SetupTask(wrapped));
    // Keeps the current level index across towns, so paging from level 3 of one town asks for the
    // same place in the next.
    Life().Spawn(m_levelUI->SetupTask(m_levelUI->LevelIndex(), townID, m_isLock));
}

void NormalModeView::ChangeLevel(int index) {
    Life().Spawn(m_levelUI->SetupTask(index, m_townUI->GetTownID(), m_isLock));
}

void NormalModeView::CheckLock(const std::string& townID) {
    const auto previous = StageClearUtility::PreviousTown(townID);
    // The first town has none before it and is open from the start. This way out also avoids
    // reading an empty optional below.
    if (townID == "OfficeTown" || !previous) {
        m_isLock = false;
        m_lockObject->SetActive(false);
        return;
    }
    Log::Info("{}", townID);
    m_isLock = UserData::Instance()->StageClearStatus.GetClearList(*previous).empty();
    // The message depends on the town being looked at, not the one still to be cleared: the
    // entry's name ends in the locked town's ID.
    m_lockText->SetText(LiveText::Entry("UIText", "TownLockText_" + townID));
    m_lockObject->SetActive(m_isLock);
}

// Special mode

Task<> SpecialModeView::SetupTask() {
    m_isLock = IsAnyTownUncleared();
    m_lockObject->SetActive(m_isLock);
    // Leaves before anything is bound, so m_isBound stays false and a later setup, once the towns
    // are cleared, can still subscribe.
    if (m_isLock)
        co_return;
    std::vector<Task<>> setups;
    setups.push_back(m_townUI->SetupTask(0));
    setups.push_back(m_levelUI->SetupTask(0, Towns().front().ID, m_isLock));
    co_await WhenAll(std::move(setups));
    if (!std::exchange(m_isBound, true)) {
        m_townUI->OnUpdateTown().Subscribe([this](int index) { ChangeTown(index); }).AddTo(Life());
        m_levelUI->OnUpdateLevel().Subscribe([this](int index) { ChangeLevel(index); }).AddTo(Life());
    }
}

// No lock check here: the lock covers all towns alike, and the pickers are only bound once the
// mode is open.
void SpecialModeView::ChangeTown(int index) {
    const int wrapped = WrapIndex(index, static_cast<int>(Towns().size()));
    Life().Spawn(m_townUI->SetupTask(wrapped));
    Life().Spawn(m_levelUI->SetupTask(m_levelUI->LevelIndex(), Towns()[wrapped].ID, m_isLock));
}

void SpecialModeView::ChangeLevel(int index) {
    Life().Spawn(m_levelUI->SetupTask(index, m_townUI->GetTownID(), m_isLock));
}

// Challenge mode

Task<> ChallengeModeView::SetupTask() {
    m_isLock = IsAnyTownUncleared();
    m_lockObject->SetActive(m_isLock);
    if (m_isLock)
        co_return;
    // Shows the first town's score and picture through the same path as the arrows. The picker's
    // setup is spawned and not awaited.
    ChangeTown(0);
    if (!std::exchange(m_isBound, true))
        m_townUI->OnUpdateTown().Subscribe([this](int index) { ChangeTown(index); }).AddTo(Life());
}

void ChallengeModeView::ChangeTown(int index) {
    const int wrapped = WrapIndex(index, static_cast<int>(Towns().size()));
    const auto& best = UserData::Instance()->StageClearStatus.GetChallengeData(Towns()[wrapped].ID);
    // A round of 0 means there is no result to show, so the whole score card goes, not just its
    // number.
    m_scoreObject->SetActive(best.round > 0);
    m_challengeRoundText->SetText(std::to_string(best.round));
    Life().Spawn(m_townUI->SetupTask(wrapped));
}

// The window

Task<> GameSelectView::SetupTask() {
    // Only the normal mode is awaited, because it is the one shown first; the other two fill in on
    // their own behind it.
    Life().Spawn(m_specialModeView->SetupTask());
    Life().Spawn(m_challengeModeView->SetupTask());
    co_await m_normalModeView->SetupTask();
    // Every showing opens on the normal mode, whatever was shown before.
    CurrentGameMode = nullptr;
    // ChangeMode ignores the mode that is already current, so without the reset just above, the
    // tabs and panels would not be refreshed.
    ChangeMode(m_normalModeView);
    if (!std::exchange(m_isBound, true)) {
        m_normalModeButtonUI->OnClick().Subscribe([this] { ChangeMode(m_normalModeView); }).AddTo(Life());
        m_specialModeButtonUI->OnClick().Subscribe([this] { ChangeMode(m_specialModeView); }).AddTo(Life());
        m_challengeModeButtonUI->OnClick().Subscribe([this] { ChangeMode(m_challengeModeView); }).AddTo(Life());
    }
}

void GameSelectView::Update() {
    // Polled each update because paging through towns can change the lock without a change of
    // mode.
    if (m_isOpen && m_startButton)
        m_startButton->SetAvailable(!CurrentGameMode || !CurrentGameMode->IsLock());
}

void GameSelectView::ChangeMode(IGameMode* mode) {
    if (mode == CurrentGameMode)
        return;
    CurrentGameMode = mode;
    const std::array<std::pair<Component*, ModeButtonUI*>, 3> panels{
        std::pair<Component*, ModeButtonUI*>{m_normalModeView, m_normalModeButtonUI},
        {m_specialModeView, m_specialModeButtonUI},
        {m_challengeModeView, m_challengeModeButtonUI}};
    for (const auto& [panel, tab] : panels) {
        // The panels are held as Component, a different base from IGameMode, so the cast is needed
        // to compare the same kind of pointer.
        const bool isShown = dynamic_cast<IGameMode*>(panel) == mode;
        panel->GetNode().SetActive(isShown);
        tab->SetState(isShown);
    }
}

Task<bool> GameSelectView::ShowTask() {
    if (m_isOpen)
        co_return false;
    m_isOpen = true;
    m_root->SetActive(true);
    co_await SetupTask();
    co_await Tweens::AnchoredY(*m_windowRoot, 50, 0.3f).SetEase(Ease::OutCubic);
    m_buttonRoot->SetActive(true);
    while (true) {
        std::vector<Task<>> choices;
        choices.push_back(AsTask(m_startButton->OnClick().First()));
        choices.push_back(AsTask(m_closeButton->OnClick().First()));
        choices.push_back(AsTask(m_tutorialButton->OnClick().First()));
        // The result is the position in the list: 0 for start, 1 for close, 2 for tutorial.
        // Reordering the pushes above would change what each button does.
        const int clicked = co_await WhenAny(std::move(choices));
        if (clicked == 1) {
            m_buttonRoot->SetActive(false);
            co_await Tweens::AnchoredY(*m_windowRoot, -1000, 0.15f).SetEase(Ease::OutCubic);
            m_windowRoot->SetAnchoredPosition({0, -1000});
            m_root->SetActive(false);
            m_isOpen = false;
            co_return false;
        }
        // Start and tutorial both answer true; a null CurrentGameMode is what tells the tutorial
        // apart. Neither closes the window, so m_isOpen stays true.
        if (clicked == 2) {
            CurrentGameMode = nullptr;
            co_return true;
        }
        // Start on a locked mode falls through, and the loop waits for a fresh click.
        if (CurrentGameMode && !CurrentGameMode->IsLock())
            co_return true;
    }
}

} // namespace Torv::App::Title::View
