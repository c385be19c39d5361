/*
 * Lets the flow run against view interfaces with no screen behind them. Apart from the facility
 * draw, each member ignores its arguments and returns a default-constructed task or stream. Both
 * draw calls go through SkipDraw, which publishes its answer on m_selected, the one piece of state
 * here; OnSelectedUpgradeFacility hands out that same subject, so whoever opens a draw hears the
 * skip there and not from the task's result.
 */
#pragma once

#include "engine/runtime/Runtime.h"
#include "ingame/flow/ViewInterfaces.h"

namespace Torv::App::InGame::Presenter {

/// Stands in for the views that a scene does not hold: it shows nothing, and settles every facility draw as a skip
/// one frame after it opens, so that a run goes on without them.
class AbsentViews : public IUpgradeFacilityViewController,
                    public IRewardRankingController,
                    public ICharacterViewUpdater,
                    public ITileInfoPanelUpdater,
                    public ITileViewUpdater,
                    public ITimerViewUpdater,
                    public IItemViewUpdater,
                    public IDevelopmentLevelViewUpdater,
                    public IMainMenuView {
public:
    Task<> UpgradeFacilityTask(UpgradeFacilityArgs) override { return SkipDraw(m_selected); }
    Task<> ReLotteryFacilityTask(UpgradeFacilityArgs) override { return SkipDraw(m_selected); }
    Task<> HoldFacilityResultTask(HoldFacilityResultArgs) override { return {}; }
    Stream<SelectedUpgradeFacilityArgs> OnSelectedUpgradeFacility() override { return m_selected; }
    Stream<bool> OnClickReLotteryFacilityButton() override { return {}; }
    Stream<ReplaceFacilityArgs> OnReplaceFacility() override { return {}; }
    Stream<int> OnHoldFacility() override { return {}; }

    Stream<Vec2Int> OnShowTileInfo() override { return {}; }
    Task<> UpdateRewardRanking(UpdateRewardRankingArgs) override { return {}; }
    Task<> AddRewardRanking(AddRewardRankingArgs) override { return {}; }
    Task<> RemoveRewardRanking(RemoveRewardRankingArgs) override { return {}; }

    Task<> AddCharacterTask(AddCharacterArgs) override { return {}; }
    Task<> UpdateCharacterTask(UpdateCharacterArgs) override { return {}; }
    Task<> UpdateTemporarilyStateTask(UpdateCharacterTemporarilyStateArgs) override { return {}; }

    Task<> ShowTileInfoPanelTask(ShowTileInfoPanelArgs) override { return {}; }
    Task<> UpdateTileInfoPanelTask(UpdateTileInfoPanelArgs) override { return {}; }

    Task<> UseFacilityAbilityTask(UseFacilityAbilityArgs) override { return {}; }
    Task<> UpdateTileTask(UpdateTileArgs) override { return {}; }

    Task<> UpdateTimerTask(UpdateTimeArgs) override { return {}; }

    Task<> AddItemTask(std::string, int) override { return {}; }
    Task<> RemoveItemTask(std::string, int) override { return {}; }
    Task<> UseItemAbilityTask(UseItemAbilityArgs) override { return {}; }

    Task<> OnUpdateDevelopmentLevelTask(UpdateDevelopmentLevelArgs) override { return {}; }

    Stream<> OnClickGameEndButton() override { return {}; }

private:
    // The subject comes in by reference and is used again after the wait, so this object has to
    // outlive a draw that is still pending.
    static Task<> SkipDraw(const Subject<SelectedUpgradeFacilityArgs>& selected) {
        // A caller that subscribes just after opening the draw still hears the answer, since the
        // skip comes a frame later.
        co_await NextFrame();
        // The other fields keep their defaults, so a receiver has to test IsSkip before it reads a
        // choice.
        selected.OnNext({.IsSkip = true});
    }

    Subject<SelectedUpgradeFacilityArgs> m_selected;
};

} // namespace Torv::App::InGame::Presenter
