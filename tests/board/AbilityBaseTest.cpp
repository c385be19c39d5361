/*
 * Runs abilities on the board of BoardFixture and reads their effect from outside: through
 * payouts, resource and token counts, and logged errors. The first test maps which tiles a target
 * type reaches, both for facilities placed before the ability and for ones that arrive while it is
 * active. The others cover a value that cannot be read and the AbilityUtility calls that move
 * resources, money and tokens.
 */
#include "BoardFixture.h"

#include "model/ability/AbilityUtility.h"

namespace Torv::App::InGame::Model {
namespace {

using AbilityBaseTest = BoardFixture;

TEST_F(AbilityBaseTest, TargetsCoverPresentAndLaterFacilitiesUntilRemoved) {
    // The owner stands in the middle; column 1 and row 1 hold shops, the rest farms. One word per row.
    const std::pair<Target, std::string> cases[] = {
        {Target::None, "..... ..... ..... ..... ....."},
        {Target::FacilityAll, "##### ##### ##.## ##### #####"},
        {Target::FacilityID, ".#... ##### .#... .#... .#..."},
        {Target::SelfFacility, "..... ..... ..#.. ..... ....."},
        {Target::AroundFacilityAll, "..... ..#.. .#.#. ..#.. ....."},
        {Target::AroundFacilityID, "..... ..#.. .#... ..... ....."},
        {Target::Around8FacilityAll, "..... .###. .#.#. .###. ....."},
        {Target::Around8FacilityID, "..... .###. .#... .#... ....."},
        {Target::HorizontalAll, "..... ..... ##.## ..... ....."},
        {Target::HorizontalID, "..... ..... .#... ..... ....."},
        {Target::VerticalAll, "..#.. ..#.. ..... ..#.. ..#.."},
        {Target::VerticalID, "..... ..#.. ..... ..... ....."},
        {Target::UpAll, "..... ..#.. ..... ..... ....."},
        {Target::DownAll, "..... ..... ..... ..#.. ....."},
        {Target::LeftAll, "..... ..... .#... ..... ....."},
        {Target::RightAll, "..... ..... ...#. ..... ....."},
    };
    FacilityBase* owner = Place("Farm");
    // Replaces every facility but the owner's, so that an active ability meets facilities it has
    // not seen before. The owner stays because the ability lives on it.
    const auto rebuildOthers = [&] {
        for (LandTile* tile : context.Tiles) {
            if (tile == owner->OwnerTile())
                continue;
            tile->RemoveFacility(false);
            tile->AddFacility(tile->Position.x == 1 || tile->Position.y == 1 ? "Shop" : "Farm", false);
        }
        StepFrames(1);
    };
    // Draws the board in the format of the table. Every tile must hold a facility, since
    // Facility() is dereferenced, so rebuildOthers has to run first.
    const auto raised = [&] {
        std::string map = cases[0].second;
        for (const LandTile* tile : context.Tiles) {
            // A level 1 facility pays 10 and the ability adds 1, so 11 marks exactly the raised
            // ones.
            if (tile->Facility()->GetWorkEndReword(nullptr) == 11)
                map[tile->Position.y * 6 + tile->Position.x] = '#';
        }
        return map;
    };
    rebuildOthers();
    for (const auto& [target, expected] : cases) {
        const auto id = DefineAbility(Effect::WorkRewordUp, "1", target, {"Shop"});
        CreateAbility(id, owner, owner->OwnerTile(), context, false);
        EXPECT_EQ(raised(), expected);
        // The same map must come out for facilities that arrived after the ability; removing it
        // below must then lower these newcomers again.
        rebuildOthers();
        EXPECT_EQ(raised(), expected);
        owner->RemoveAbility(id);
        EXPECT_FALSE(owner->ContainsAbility(id));
        EXPECT_EQ(raised(), cases[0].second);
    }
}

TEST_F(AbilityBaseTest, AMalformedValueIsLoggedAndReadsZero) {
    // A plain PassiveAbility is set up directly, because the fixture's own builder makes abilities
    // that accept decimals such as 1.5.
    AbilityBase* ability = AbilityBase::Setup(std::make_unique<PassiveAbility>(), DefineAbility(Effect::None, "1.5"),
                                              GiveItem({}), nullptr, context, false);
    // Capturing starts after the set-up, so the one error counted below comes from reading the
    // value.
    const LogCapture log;
    EXPECT_EQ(ability->GetValue(nullptr), 0);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(AbilityBaseTest, FacilitiesSpendAllOrNothing) {
    const FacilityBase* farm = Place("Farm");
    const auto& updates = Record(context.OnUpdateTileSubject);
    AbilityUtility::GetResourceFacility(&Tile(2, 2), ResourceType::Parts, 3, context);
    EXPECT_FALSE(AbilityUtility::UseResourceFacility(&Tile(2, 2), ResourceType::Parts, 4, context));
    EXPECT_TRUE(AbilityUtility::UseResourceFacility(&Tile(2, 2), ResourceType::Parts, 2, context));
    // Resources are one shared pool: a tile without a facility can spend the last part, 3 - 2 - 1
    // = 0. The farm's own record only counts what went through its tile, 3 - 2 = 1.
    EXPECT_TRUE(AbilityUtility::UseResourceFacility(&Tile(0, 0), ResourceType::Parts, 1, context));

    EXPECT_THAT(playData.ResourceCount, ElementsAre(0, 0, 0));
    EXPECT_EQ(farm->StageRecord->totalResources(1), 1);
    // One gain and two spends are published; the refused spend of 4 is not.
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates[1].ResourceCountDataList.at(0).Count, -2);
}

TEST_F(AbilityBaseTest, ItemEffectsPayWhatTheyName) {
    using enum AbilityEffectType;
    int value = 0;
    // Each effect gets its own amount, 1 to 8 in list order, so a payment to the wrong counter
    // would show. The expected totals contain nothing of the 8 given to Item_RandomResource.
    for (const Effect effect : {Item_Coin, Item_EnergyResource, Item_PartsResource, Item_FoodResource, Item_Token1,
                                Item_Token2, Item_Token3, Item_RandomResource})
        AbilityUtility::ExcuteItemAbility(effect, ++value, context);
    EXPECT_EQ(playData.Money, 1);
    EXPECT_EQ(playData.StageRecordList.back()->stageMoney, 1);
    EXPECT_THAT(playData.ResourceCount, ElementsAre(2, 3, 4));
    EXPECT_THAT(playData.TokenCount, ElementsAre(5, 6, 7));
}

} // namespace
} // namespace Torv::App::InGame::Model
