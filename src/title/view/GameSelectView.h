#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "title/view/SelectPickers.h"

namespace Torv::App::Title::View {

/// One mode panel of the game-mode window: what it would start, and whether it may.
class IGameMode {
public:
    virtual ~IGameMode() = default;
    virtual bool IsLock() = 0;
    virtual std::string GetTownID() = 0;
    virtual std::string GetLevelID() = 0;
};

/// A tab of the game-mode window. The current mode's tab is uncovered and cannot be clicked.
class ModeButtonUI : public Component {
public:
    TorvButton* m_button = nullptr;
    Node* m_grayOutObject = nullptr;
    Node* m_descriptoinWindow = nullptr;

    Stream<> OnClick() const { return m_button->OnClick(); }
    void SetState(bool isActive);

protected:
    void Start() override;
};

/// Towns open one after another: a town needs a clear in the town before it.
class NormalModeView : public Component, public IGameMode {
public:
    SelectTownUI* m_townUI = nullptr;
    SelectLevelUI* m_levelUI = nullptr;
    Node* m_lockObject = nullptr;
    Label* m_lockText = nullptr;

    Task<> SetupTask();
    void ChangeTown(int index);
    void ChangeLevel(int index);
    void CheckLock(const std::string& townID);

    bool IsLock() override { return m_isLock; }
    std::string GetTownID() override { return m_townUI->GetTownID(); }
    std::string GetLevelID() override { return m_levelUI->GetLevelID(); }

private:
    bool m_isLock = false;
    bool m_isBound = false;
};

/// Open once every town has a cleared level.
class SpecialModeView : public Component, public IGameMode {
public:
    SelectTownUI* m_townUI = nullptr;
    SelectLevelUI* m_levelUI = nullptr;
    Node* m_lockObject = nullptr;

    Task<> SetupTask();
    void ChangeTown(int index);
    void ChangeLevel(int index);

    bool IsLock() override { return m_isLock; }
    std::string GetTownID() override { return m_townUI->GetTownID(); }
    std::string GetLevelID() override { return m_levelUI->GetLevelID(); }

private:
    bool m_isLock = false;
    bool m_isBound = false;
};

/// Open once every town has a cleared level; shows the town's best round.
class ChallengeModeView : public Component, public IGameMode {
public:
    SelectTownUI* m_townUI = nullptr;
    Node* m_lockObject = nullptr;
    Node* m_scoreObject = nullptr;
    Label* m_challengeRoundText = nullptr;

    Task<> SetupTask();
    void ChangeTown(int index);

    bool IsLock() override { return m_isLock; }
    std::string GetTownID() override { return m_townUI->GetTownID(); }
    std::string GetLevelID() override { return "Challenge"; }

private:
    bool m_isLock = false;
    bool m_isBound = false;
};

/// The window behind the title's start button.
class GameSelectView : public Component {
public:
    Node* m_root = nullptr;
    Node* m_windowRoot = nullptr;
    Node* m_buttonRoot = nullptr;
    TorvButton* m_startButton = nullptr;
    TorvButton* m_closeButton = nullptr;
    TorvButton* m_tutorialButton = nullptr;
    NormalModeView* m_normalModeView = nullptr;
    ModeButtonUI* m_normalModeButtonUI = nullptr;
    SpecialModeView* m_specialModeView = nullptr;
    ModeButtonUI* m_specialModeButtonUI = nullptr;
    ChallengeModeView* m_challengeModeView = nullptr;
    ModeButtonUI* m_challengeModeButtonUI = nullptr;

    /// The shown mode, or null after the tutorial button.
    IGameMode* CurrentGameMode = nullptr;

    /// True to start, false when closed. A second call while the window is open answers false at once.
    Task<bool> ShowTask();
    Task<> SetupTask();
    void ChangeMode(IGameMode* mode);
    bool IsOpen() const { return m_isOpen; }

protected:
    void OnAttach() override;
    /// The start button looks disabled while the shown choice is locked.
    void Update() override;

private:
    bool m_isOpen = false;
    bool m_isBound = false;
};

/// Wraps an index over `count` entries.
int WrapIndex(int index, int count);

} // namespace Torv::App::Title::View
