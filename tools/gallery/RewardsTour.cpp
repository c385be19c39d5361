/*
 * Poses a stage without playing it and shoots it at several moments. The tour builds a scene from
 * the board, HUD and reward views, and a helper then fills those views directly through their own
 * tasks and setters. Tasks are spawned on one Lifetime and progress during the gallery's waits, so
 * the length of a wait decides which phase of an animation a shot catches. Order matters: the
 * later steps reuse the cells, totals and items that the fill put in place.
 */
#include "Gallery.h"
#include "StageHeader.h"

#include "core/run/PlayData.h"
#include "core/settings/FacilitySetting.h"
#include "core/settings/ItemSetting.h"
#include "core/settings/TileSetting.h"
#include "ingame/board/rewards/ItemViewManager.h"
#include "ingame/board/rewards/MoneyView.h"
#include "ingame/board/rewards/ResourceView.h"
#include "ingame/board/rewards/RewardRankingUIView.h"
#include "ingame/board/rewards/RewardViews.h"
#include "ingame/board/rewards/RewordEffectManager.h"
#include "ingame/board/rewards/TokenView.h"
#include "ingame/board/scenery/CharacterViewManager.h"
#include "ingame/board/tiles/BoardViews.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/hud/HudViews.h"

namespace Torv {
namespace {

using namespace App::InGame::Data;
using namespace App::InGame::View;
using App::Settings::FacilitySetting;
using App::Settings::ItemSetting;

template <class T>
T& Find(Gallery& gallery) {
    // The result is dereferenced unchecked, so the scene holding a T must be loaded before this is
    // called.
    return *gallery.GetEngine().Scenes().Root().GetInChildren<T>();
}

/// A stage in full swing: facilities on the board, workers walking and working, items held, rewards coming in.
void Fill(Gallery& gallery, Lifetime& life) {
    auto& tiles = Find<TileViewManager>(gallery);
    life.Spawn(tiles.SetupTask());
    // Lets the setup run first, since GetTile below is dereferenced without a check and needs its
    // tiles in place.
    gallery.Wait(0.1f);
    const auto& facilities = FacilitySetting::Instance()->FacilityDataList;
    const Vec2Int cells[] = {{0, 0}, {1, 1}, {3, 1}, {4, 0}, {2, 2}, {0, 3}, {4, 4}, {1, 4}, {3, 3}};
    auto& ranking = Find<RewardRankingUIView>(gallery);
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        // The stride of 7 spreads the picks over the table and the modulo keeps them in range:
        // with 10 entries the rows are 0, 7, 4, 1, 8, 5, 2, 9, 6. The table must not be empty, and
        // a size divisible by 7 would repeat rows.
        const auto& row = facilities[(i * 7) % facilities.size()];
        life.Spawn(tiles.GetTile(cells[i])->SetFacilityTask(row.ID, 1 + static_cast<int>(i % 2)));
        AddRewardRankingArgs add;
        // The cell is what later updates use to name this row, so it must match the one passed to
        // UpdateRewardRanking.
        add.FacilityData.TileIndex = cells[i];
        add.FacilityData.FacilityID = row.ID;
        life.Spawn(ranking.AddRewardRanking(add));
    }
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        // Each total is 16 times the one before: 16 for the first cell, 256 for the second, 4096
        // for the third, up to 1 << 36 for the ninth. The last cell in the list therefore leads,
        // and {3, 1} comes seventh. The reshuffle in the tour counts on this order.
        const BigInteger total = BigInteger(1) << (4 * i + 4);
        life.Spawn(ranking.UpdateRewardRanking({cells[i], total, total}));
    }

    auto& bar = Find<ItemViewManager>(gallery);
    const auto& items = ItemSetting::Instance()->ItemDataList;
    for (int i = 0; i < 14; ++i)
        life.Spawn(bar.AddItemTask(items[static_cast<std::size_t>(i * 5) % items.size()].ID, i));

    auto& money = Find<MoneyView>(gallery);
    money.SetMoney(BigInteger("1234567"));
    auto& resources = Find<ResourceView>(gallery);
    resources.AddCount(ResourceType::Energy, 12);
    resources.AddCount(ResourceType::Parts, 7);
    resources.AddCount(ResourceType::Food, 230);
    auto& tokens = Find<TokenView>(gallery);
    tokens.AddCount(TokenType::FacilityRelottery, 2);
    tokens.AddCount(TokenType::FacilityReplace, 1);
    tokens.AddCount(TokenType::ShopMoney, 14);

    auto& workers = Find<CharacterViewManager>(gallery);
    const auto& board = *App::Settings::TileSetting::Instance();
    life.Spawn(workers.SetupTask());
    // Only i % 4 is passed here, while the updates below address workers as 0 to 7, so their
    // numbers rest on the order of these adds.
    for (int i = 0; i < 8; ++i)
        life.Spawn(workers.AddCharacterTask({i % 4, false}));
    life.Spawn(workers.StageStartTask());
    for (int i = 0; i < 8; ++i) {
        // Eight workers share four start positions: 0 and 4 take the first, 1 and 5 the second,
        // and so on.
        const int slot = i % 4;
        life.Spawn(workers.UpdateCharacterTask({i, CharacterUpdateType::MoveStart_StageFirst, 0.5f,
                                                board.StartCharacterPostionIndex[static_cast<std::size_t>(slot)],
                                                board.FirstCharacterPostionIndex[static_cast<std::size_t>(slot)]}));
    }
    // Leaves time for the first walk to end, because the next orders start from the positions it
    // leads to.
    gallery.Wait(2);
    // Half of them walk on; the others work in the facility they stand by.
    const Vec2Int steps[] = {{2, 3}, {1, 2}, {3, 2}, {2, 1}};
    for (int i = 0; i < 8; ++i) {
        // Workers i and i + 4 stand at the same position; the first of the pair leaves for its
        // step, the second gets the same cell as both origin and goal.
        const Vec2Int from = board.FirstCharacterPostionIndex[static_cast<std::size_t>(i % 4)];
        if (i < 4)
            life.Spawn(workers.UpdateCharacterTask(
                {i, CharacterUpdateType::MoveStart, 3, from, steps[static_cast<std::size_t>(i)]}));
        else
            life.Spawn(workers.UpdateCharacterTask({i, CharacterUpdateType::WorkStart, 0, from, from}));
    }
    life.Spawn(workers.UpdateTemporarilyStateTask({1, true, 0, 0, CharacterTemporarilyStateType::Speed_Up}));
    life.Spawn(workers.UpdateTemporarilyStateTask({2, true, 5, 0, CharacterTemporarilyStateType::Reward_UP}));
    life.Spawn(workers.UpdateTemporarilyStateTask({3, true, 0, 0, CharacterTemporarilyStateType::Skill_Up}));
    gallery.Wait(1.2f);
}

const Tour k_tour("rewards", [](Gallery& gallery) {
    // The lambda only describes the scene; the views can be found once LoadScene below has loaded
    // it.
    gallery.GetEngine().Scenes().AddScene("RewardsTour", [](Node& root) {
        Node& canvas = root.AddChild("Canvas").Stretch();
        BuildBoardViews(canvas);
        BuildHudViews(canvas);
        BuildRewardViews(canvas);
    });
    App::InGame::Data::PlayData::Instance()->TownID = "OfficeTown";
    gallery.GetEngine().Scenes().LoadScene("RewardsTour");
    gallery.Wait(0.1f);
    // Declared at the tour's scope and passed by reference, so tasks spawned inside the helpers
    // belong to the whole tour and not to a helper's own scope.
    Lifetime life;
    ShowStageHeader(gallery, life, "Level5", BigInteger("2000000"));
    Fill(gallery, life);
    gallery.Shoot("rewards-stage");

    // The ranking mid-reshuffle: the last row climbs to the top, and one from below the list pushes the seventh out.
    {
        auto& ranking = Find<RewardRankingUIView>(gallery);
        const Vec2Int last{3, 1};
        const Vec2Int outside{1, 1};
        // 1 << 40 beats the leader's 1 << 36, so this row goes from seventh to first.
        life.Spawn(ranking.UpdateRewardRanking({last, BigInteger(1) << 40, BigInteger(1) << 40}));
        // 1 << 30 falls between the 1 << 32 of {1, 4} and the 1 << 28 of {4, 4}: the row enters
        // fourth, and {4, 0} with 1 << 16 drops from seventh to eighth.
        life.Spawn(ranking.UpdateRewardRanking({outside, BigInteger(1) << 30, BigInteger(1) << 30}));
        gallery.Wait(0.2f);
        gallery.Shoot("rewards-ranking-moving");
        // Lets the rows settle before the payouts start, so the next shots show no moving ranking.
        gallery.Wait(1);
    }

    // Payouts on their way: a plain coin, one with raises, a resource and a token, and the target paid.
    auto& effects = Find<RewordEffectManager>(gallery);
    auto& tiles = Find<TileViewManager>(gallery);
    // Kept because two payouts start from this same point, the coin now and the resource a little
    // later.
    const Vec2 cell = tiles.GetTile({1, 1})->GetNode().WorldPosition();
    life.Spawn(effects.GetRewordEffectTask(cell, 320, TrailEffectType::Coin));
    life.Spawn(effects.GetRewordEffectTask(tiles.GetTile({3, 3})->GetNode().WorldPosition(), 100, 450,
                                           {{20, 30}, {150}}, TrailEffectType::Coin));
    life.Spawn(
        effects.GetRewordEffectTask(tiles.GetTile({4, 0})->GetNode().WorldPosition(), 3, TrailEffectType::Resource1));
    life.Spawn(effects.GetRewordEffectTask_Spot(-125000, TrailEffectType::Coin));
    life.Spawn(effects.GetRewordEffectTask_Item(Find<ItemViewManager>(gallery).GetItem(0)->rectTransform(), 2,
                                                TrailEffectType::Token3));
    // The coin's tile pays again while its coin still shows: the second payout stacks over the first.
    gallery.Wait(0.3f);
    life.Spawn(effects.GetRewordEffectTask(cell, 2, TrailEffectType::Resource2));
    // The first payouts have had 0.7 seconds of waits by this shot, the stacked one only 0.4, so
    // they are caught at different stages.
    gallery.Wait(0.4f);
    gallery.Shoot("rewards-flights");
    // The coin has reached its counter, under the counter's number.
    gallery.Wait(0.75f);
    gallery.Shoot("rewards-landing");

    // The next page of items.
    Find<ItemViewManager>(gallery).NextPage();
    gallery.Wait(0.5f);
    gallery.Shoot("rewards-items-page2");

    // The stage's end: every worker fades, every row slides out.
    life.Spawn(Find<CharacterViewManager>(gallery).StageEndTask());
    for (auto* row : Find<RewardRankingUIView>(gallery).Rows())
        life.Spawn(Find<RewardRankingUIView>(gallery).UpdateRewardRanking({row->facilityData().TileIndex, 0, 0}));
    gallery.Wait(1);
    gallery.Shoot("rewards-stage-end");
});

} // namespace
} // namespace Torv
