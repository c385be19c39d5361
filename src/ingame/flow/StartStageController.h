#pragma once

#include "engine/runtime/Lifetime.h"
#include "ingame/ViewInterfaces.h"

namespace Torv::App::InGame::View {

using namespace Torv::App::InGame::Data;

class CharacterCountView;
class CharacterViewManager;
class EndlessEndUI;
class MessageWindow;
class PlayModeButtonView;
class RoundMoneyView;
class StageInfoView;
class TileBackGroundView;
class TileViewManager;
class TimerView;

/// Opens every stage, the first included, before its clock runs: the stage counter as the stage's message opens, the
/// message, its new workers and towns, the timer and the game speed. The model stays paused until OnCompletedStartTask.
class StartStageController : public Presenter::IStartStageController {
public:
    StartStageController(CharacterViewManager& characterManager, TimerView& timerView, StageInfoView& stageInfoView,
                         MessageWindow& messageWindow, TileViewManager& tileManager, PlayModeButtonView& playModeButton,
                         TileBackGroundView& tileBackGroundView, CharacterCountView& characterCountView,
                         EndlessEndUI& endlessEndUI, RoundMoneyView& roundMoneyView);

    Task<> StartStageTask(StageStartArgs args) override;
    Stream<> OnCompletedStartTask() override { return m_completedStartTaskSubject; }

    /// The stage message: the target and time limit, and the workers that arrive when there are any.
    static std::string StageMessage(const StageStartArgs& args, const std::string& townID, int stageLevel);

private:
    TileViewManager& m_tileManager;
    CharacterViewManager& m_characterManager;
    TimerView& m_timerView;
    StageInfoView& m_stageInfoView;
    MessageWindow& m_messageWindow;
    PlayModeButtonView& m_playModeButton;
    TileBackGroundView& m_tileBackGroundView;
    CharacterCountView& m_characterCountView;
    EndlessEndUI& m_endlessEndUI;
    RoundMoneyView& m_roundMoneyView;
    Subject<> m_completedStartTaskSubject;
};

} // namespace Torv::App::InGame::View
