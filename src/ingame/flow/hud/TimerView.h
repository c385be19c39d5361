#pragma once

#include "engine/runtime/Numeric.h"
#include "engine/widgets/Bar.h"
#include "ingame/UpgradeIconBar.h"
#include "ingame/ViewInterfaces.h"
#include "ui/widgets/CustomNumberTextUI.h"

namespace Torv::App::InGame::View {

using namespace Torv::App::InGame::Data;

class MoneyView;
class BackGroundView;

/// The stage clock of the top strip: a bar that fills as the time runs out, a runner along it, one icon per scheduled
/// facility draw at its moment, the stage's target and a mark that is lit while the money has reached it.
class TimerView : public UpgradeIconBar, public Presenter::ITimerViewUpdater {
public:
    /// Icon positions run from 0 at the bar's start to this at its end.
    static constexpr float k_barLength = 850;

    struct Parts {
        Bar* timerSlider = nullptr;
        CustomNumberTextUI* targetValue = nullptr;
        Node* iconRoot = nullptr;
        /// Template addresses of the draw icons, by draw level.
        std::vector<std::string> facilityUpgradeUIs;
        float iconJumpPower = 30;
        float iconDuration = 0.4f;
        Node* character = nullptr;
        float characterGoalPosX = k_barLength;
        Node* collectObject = nullptr;
    };

    explicit TimerView(Parts parts) : m_parts(std::move(parts)) {}

    /// Moves the bar, the runner and the backdrop to the time left. Completes at once.
    Task<> UpdateTimerTask(UpdateTimeArgs args) override;
    /// Shows the coming stage's target over an empty bar at once, so that the HUD agrees with the stage's message.
    void ShowStage(const BigInteger& targetAmount);
    /// Pops the draw icons onto the bar one after another, then the target, then the runner; starts the money watch.
    Task<> StageStartTask(StageStartArgs args);
    /// Hides the runner and ends the money watch. The mark keeps its state until the next start.
    Task<> StageEndTask();
    Task<> DestroyUpgradeIconTask() override;
    Task<> CollectTargetAmountTask();
    Task<> BelowTargetAmountTask();

    const Parts& GetParts() const { return m_parts; }
    /// The icons still on the bar, earliest first.
    std::vector<Node*> IconObjects() const;
    bool IsCollect() const { return m_isCollect; }

protected:
    void Awake() override;

private:
    /// The target's caption, amount and mark.
    Node& TargetRow() const;
    /// Lights and clears the mark as the displayed money crosses the target, until the stage ends.
    void WatchMoney(Stream<BigInteger> displayValue, BigInteger targetAmount);

    Parts m_parts;
    MoneyView* m_moneyView = nullptr;
    BackGroundView* m_backGroundView = nullptr;
    std::vector<Handle<Node>> m_iconObjects;
    float m_timeLimit = 0;
    bool m_isCollect = false;
    std::optional<Lifetime> m_disposable;
};

} // namespace Torv::App::InGame::View
