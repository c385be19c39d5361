#pragma once

#include "core/settings/FacilityLevelSetting.h"
#include "core/settings/TileSetting.h"
#include "ingame/ViewInterfaces.h"
#include "ingame/board/tiles/TileView.h"

#include <deque>
#include <optional>

namespace Torv {
class ItemViewManager;
} // namespace Torv

namespace Torv::App::InGame::View {

class MoneyView;
class ResourceView;
class TokenView;
class RewordEffectManager;
class RoundMoneyView;

using Data::UpdateTileArgs;
using Data::UseFacilityAbilityArgs;
using Settings::AbilityRengeType;
using FacilityLevelData = Settings::FacilityLevelSetting::FacilityLevelData;

/// The board: a grid of cells laid out from `TileSetting`, their merged input, cursors and range markers, board
/// input, and the presentation of what the model does on the tiles (work, payouts, removals and changes).
///
/// Removals and changes play one at a time, in the order the model published them, whenever they arrive: during a
/// stage, between stages (the shop's level-ups) and before the first stage alike.
class TileViewManager : public Component, public Presenter::ITileViewUpdater {
public:
    /// The scene's pieces of the board.
    struct Parts {
        /// Behind the cells; its clicks form the empty-area stream.
        Node* clickableArea = nullptr;
        /// Seconds a reward presentation keeps its cell busy.
        float rewordUIShowTime = 0.25f;
        /// Height above the cell from which rewards fly.
        float rewordUIShowPosY = 40;
    };

    explicit TileViewManager(Parts parts) : m_parts(parts) {}

    // Input. Each stream is built from the cells at each read: read them after SetupTask.

    Stream<Vec2Int> OnFocusAnyTileAsObservable() const;
    Stream<Vec2Int> OnSelectAnyTileAsObservable() const;
    /// The select stream, less the events that come while DontSelectTileMainController is set.
    Stream<Vec2Int> OnMainControllerSelectAnyTileAsObservable() const;
    Stream<> OnClickEmptyAreaAsObservable() const;
    /// Set by the replace picker while it takes the board's selections.
    bool DontSelectTileMainController = false;

    /// Raise and lower the count of screens that ask for tap-twice confirmation.
    void EnableDoubleClick();
    void DisableDoubleClick();

    /// Builds the grid and shows the facilities and grounds of a resumed run, then the preset facilities.
    Task<> SetupTask();

    /// Null off the board, and for a cell that the set-up is still making.
    TileView* GetTile(int x, int y) const;
    TileView* GetTile(Vec2Int position) const { return GetTile(position.x, position.y); }
    /// The other cells with the same facility at the same level, below its last level; none for a cell without a
    /// facility.
    std::optional<std::vector<TileView*>> GetSameFacilityTiles(Vec2Int position) const;
    /// Where the cell stands in the world, from the board geometry.
    static Vec2 CellPosition(Vec2Int position, const Settings::TileSetting& setting);

    /// Tells every cell that a stage starts. Completes at once.
    Task<> StageStartTask();
    /// Ends the stage on every cell and frees the busy cells; completes once every removal and change received so far
    /// has played.
    Task<> StageEndTaks();

    // Board input: a remembered state, and a temporary override that does not nest.

    void SetCollider(bool enable);
    void SetColliderTemporary(bool enable);
    void ResetCollider();
    /// Whether pointer events reach the cells now.
    bool IsColliderEnabled() const;

    /// Clears the focus cursor and the range markers, then shows cursor `index` on that cell.
    void UpdateTileCursor(Vec2Int position, int index);
    /// Erases cursor `index` everywhere and every range marker.
    void ClearTileCursor(int index);
    /// Lights the markers of the cells that the level's range covers around `position`, the centre excepted. Turns
    /// nothing off.
    void ShowAbilityRengeArea(const FacilityLevelData* levelData, Vec2Int position);
    void ClearAbilityRengeArea();
    /// The cells that a range covers around a centre, on a board of that size, in a fixed order.
    static std::vector<Vec2Int> RengeCells(AbilityRengeType type, Vec2Int centre, int width, int height);

    Task<> UseFacilityAbilityTask(UseFacilityAbilityArgs args) override;
    /// Completes when the awaited part of the reaction has played. Removals and changes are queued.
    Task<> UpdateTileTask(UpdateTileArgs args) override;

    /// Removals and changes not yet played, the one playing first.
    std::size_t PendingUpdateCount() const { return m_updateTileList.size(); }
    bool IsBusy(const TileView* tile) const;
    /// The coin bursts of a payout: one to ten coins.
    static int CoinBurstCount(const BigInteger& reward);
    /// What the board has shown of its payouts, for a look from outside: the grade of the last coin sound (0 to 3),
    /// the ability sources marked, and the money credited once the coins landed.
    int LastCoinGrade() const { return m_lastCoinGrade; }
    int MarkedSourceCount() const { return m_markedSourceCount; }
    const BigInteger& CreditedMoney() const { return m_creditedMoney; }

protected:
    void Awake() override;

private:
    Task<> CreateTileTask(int x, int y);
    /// Plays the queue, one entry at a time, for the board's life.
    Task<> UpdateTileObserverTask();
    Task<> UpdateTileTask_Impl(UpdateTileArgs args);
    Task<> ShowCoinRewardTask(Handle<TileView> tile, BigInteger baseReward, BigInteger reward,
                              Data::RewardBuffData buffData, std::vector<Data::AbilityGeneratSourceData> sources,
                              BigInteger afterMoney, bool isForce);
    /// Resources or tokens (`ResourceCountData`, `TokenCountData`): takes the cell, then flies each count from it.
    template <class CountData>
    Task<> ShowCountRewardTask(Handle<TileView> tile, std::vector<CountData> list);
    Task<> GetCoinTask(BigInteger baseReward, BigInteger reward, Data::RewardBuffData buffData, Vec2 start,
                       std::vector<Data::AbilityGeneratSourceData> sources, bool isForce);
    /// Flies a count of a resource or a token to its counter, then adds it there.
    template <class CountType>
    Task<> GetCountTask(Vec2 start, int count, CountType type);
    static void PlayCoinParticle(TileView& tile, const BigInteger& reward, bool isForce);
    /// Waits until the cell is free, then takes it.
    Task<> TakeTileTask(Handle<TileView> tile);
    /// Gives the taken cell back on every way out of the payout, a failed effect included.
    ScopeGuard TileLease(const Handle<TileView>& tile);
    void ReleaseTile(const TileView* tile);
    Vec2 RewardStart(const TileView& tile) const;

    Parts m_parts;
    bool m_cameraCollider = false;
    bool m_cameraColliderTemporary = false;
    std::vector<std::vector<TileView*>> m_tiles;
    std::vector<Stream<TileView*>> m_tileFocusObservableList;
    std::vector<Stream<TileView*>> m_tileSelectObservableList;
    MoneyView* m_moneyView = nullptr;
    RoundMoneyView* m_roundMoneyView = nullptr;
    ResourceView* m_resourceView = nullptr;
    TokenView* m_tokenView = nullptr;
    RewordEffectManager* m_rewordEffectManager = nullptr;
    ItemViewManager* m_itemViewManager = nullptr;
    std::vector<const TileView*> m_isUpdataTileList;
    std::deque<UpdateTileArgs> m_updateTileList;
    int m_lastCoinGrade = 0;
    int m_markedSourceCount = 0;
    BigInteger m_creditedMoney{0};
};

} // namespace Torv::App::InGame::View
