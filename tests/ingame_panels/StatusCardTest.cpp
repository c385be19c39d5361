/*
 * Fills facility cards, item cards and the hover panel from the settings tables, then reads back
 * their label texts and which nodes are active. Facilities are picked by their properties instead
 * of by a fixed ID, and expected values are mostly computed from the same tables, so the tests
 * tolerate changes to the data. Setup calls are spawned on the fixture's lifetime and need an
 * engine step before the card is read. Differences are made by taking a status equal to the
 * table's level and altering it.
 */
#include "PanelFixture.h"

#include "core/save/UserData.h"
#include "core/settings/FacilityGroupSetting.h"
#include "core/settings/FacilityLevelSetting.h"
#include "core/text/TextTable.h"
#include "engine/runtime/Palette.h"
#include "engine/scene/AssetCatalogue.h"
#include "ingame/cards/CardText.h"
#include "ingame/cards/FacilityStatusUI.h"
#include "ingame/cards/ItemStatusUI.h"
#include "ingame/cards/MouseOverInfo.h"

namespace Torv {
namespace {

using namespace App::InGame::View;
using App::InGame::Data::FacilityStatus;
using App::Settings::FacilityLevelSetting;
using App::Settings::FacilitySetting;

class StatusCardTest : public Testing::PanelFixture {
protected:
    FacilityStatusUI& Card() { return *m_card; }
    const FacilityStatusUI::Parts& Parts() { return m_card->GetParts(); }

    /// The first working facility with a second level.
    const FacilityRow& Worker() {
        // The second level is needed because one test compares levels 1 and 2 of this row.
        return Find([](const FacilityRow& row) { return row.IsWork && row.MaxLevel >= 2 && !IsRandom(row.ID); });
    }

    /// The first facility that reward bonuses reach.
    const FacilityRow& Rewarder() {
        return Find([](const FacilityRow& row) { return row.IsReword; });
    }

    // Returns a reference into the settings list, not a copy. When no row matches it throws, so a
    // change in the data fails with a clear message instead of handing on an invalid row.
    template <class Test>
    static const FacilityRow& Find(Test test) {
        for (const auto& row : FacilitySetting::Instance()->FacilityDataList)
            if (test(row))
                return row;
        throw std::logic_error("No such facility");
    }

    static bool IsRandom(const std::string& id) {
        const auto& group = App::Settings::FacilityGroupSetting::Instance()->RandomRewordFacilityGroup;
        return std::ranges::find(group, id) != group.end();
    }

    // Dereferences the lookup at once, so the row must have the level asked for.
    static const App::Settings::FacilityLevelData& Level(const FacilityRow& row, int level) {
        return *FacilityLevelSetting::Instance()->FindFacilityLevelData(row.ID, level);
    }

    // Copies the table's own values, so the card has no difference to show until a test changes a
    // field.
    FacilityStatus StatusOf(const FacilityRow& row, int level) {
        const auto& data = Level(row, level);
        return FacilityStatus{.Level = level, .WorkTime = data.WorkTime, .WorkReward = data.WorkReward};
    }

    // Spawns the setup and steps the engine once. Calling it again on the same card does not wait
    // for an earlier setup to finish, which the buff test relies on.
    void Fill(const FacilityRow* row, std::optional<FacilityStatus> status, bool buffs = true, bool text = true) {
        life.Spawn(Card().Setup(row, std::move(status), buffs, text));
        GetEngine().Step();
    }

private:
    // Initialised after the PanelFixture base, whose engine supplies the root that the card is
    // added to.
    FacilityStatusUI* m_card = &AddFacilityStatusCard(GetEngine().Scenes().Root(), "TestCard", {440, 640});
};

TEST_F(StatusCardTest, LevelOneWithoutStatusShowsPlainValues) {
    const FacilityRow& row = Worker();
    Fill(&row, std::nullopt);
    EXPECT_EQ(Parts().titleText->Text(), App::TextTable::GetFacilityName(row.ID));
    EXPECT_EQ(Parts().workRewardText->Text(), std::to_string(Level(row, 1).WorkReward));
    // Looks at the label's parent, because the whole row is hidden and not just its text.
    EXPECT_FALSE(Parts().addWorkRewardText->GetNode().Parent()->IsActive());
    EXPECT_FALSE(Parts().addWorkTimeText->GetNode().Parent()->IsActive());
    EXPECT_FALSE(Parts().buffListRoot->IsActive());
    EXPECT_TRUE(Parts().statusRoot->IsActive());
    const int devLevel = Level(row, 1).DevelopmentLevel;
    // The development level counts from 1 and the icons from 0, so level 2 lights only the icon at
    // index 1.
    for (int i = 0; i < std::ssize(Parts().developmentLevelUI); ++i)
        EXPECT_EQ(Parts().developmentLevelUI[i]->IsActive(), i + 1 == devLevel) << i;
}

TEST_F(StatusCardTest, AHigherLevelIsMarkedAndItsGainsAreOrange) {
    const FacilityRow& row = Worker();
    life.Spawn(Card().SetupDescription(&row, 2, std::nullopt, false, true));
    GetEngine().Step();
    EXPECT_EQ(Parts().titleText->Text(),
              CardText::Colored(PaletteEntry::Yellow, App::TextTable::GetFacilityName(row.ID) + "+"));
    const auto& one = Level(row, 1);
    const auto& two = Level(row, 2);
    const std::string reward = std::to_string(two.WorkReward);
    // The colour depends on a real gain over level 1. The first matching facility may gain nothing
    // in reward, and its number must then stay plain.
    EXPECT_EQ(Parts().workRewardText->Text(),
              two.WorkReward > one.WorkReward ? CardText::Colored(PaletteEntry::Orange, reward) : reward);
}

TEST_F(StatusCardTest, DifferencesFromAbilitiesTakeTheirColourAndSign) {
    // The expected strings below are plain digits, so they hold only with custom number text
    // switched off.
    App::UserData::Instance()->UseCustomNumberTextRp.SetValue(false);
    const FacilityRow& row = Worker();
    struct Case {
        int reward;
        float time;
        std::string rewardText;
        std::string timeText;
    };
    // More reward is blue and less is red, while for time the colours are reversed because a
    // shorter time is better. Times are shown to one decimal, so 0.26 becomes 0.3 and -0.06
    // becomes -0.1, but a difference of 0.05 either way shows nothing.
    for (const Case& test : {Case{-12, 0.05f, CardText::Colored(PaletteEntry::Red, "-12"), ""},
                             Case{12, -0.05f, CardText::Colored(PaletteEntry::Blue, "12", "+"), ""},
                             Case{0, -0.06f, "", CardText::Colored(PaletteEntry::Blue, "-0.1")},
                             Case{0, 0.26f, "", CardText::Colored(PaletteEntry::Red, "0.3", "+")}}) {
        FacilityStatus status = StatusOf(row, 1);
        status.WorkReward += test.reward;
        status.WorkTime += test.time;
        // All cases reuse one card, so each setup must also clear what the last one wrote. The
        // third case expects an empty reward after the second case showed 12.
        Fill(&row, status);
        EXPECT_EQ(Parts().addWorkRewardText->Text(), test.rewardText) << test.reward;
        EXPECT_EQ(Parts().addWorkRewardText->GetNode().Parent()->IsActive(), !test.rewardText.empty());
        EXPECT_EQ(Parts().addWorkTimeText->Text(), test.timeText) << test.time;
    }
}

TEST_F(StatusCardTest, BuffRowsFollowTheNewestSetupAndTakeTheirValueColour) {
    const FacilityRow& row = Rewarder();
    FacilityStatus status = StatusOf(row, 1);
    // The values sit on both sides of each colour limit: 99 is gray, 100 to 199 green, 200 to 299
    // blue, and 300 orange.
    for (int value : {99, 100, 199, 200, 299, 300})
        status.FacilityStatusBuffDataList.push_back({value, fmt::format("x{}", value), "Sprite/Icon/Coin.png"});
    Fill(&row, status);
    // The second setup follows after a single step and has only two buffs. Exactly two rows may
    // remain, so rows of the first setup must neither survive nor be added late.
    status.FacilityStatusBuffDataList.resize(2);
    Fill(&row, status);
    GetEngine().Step();
    ASSERT_EQ(Parts().buffListRoot->ChildCount(), 2);
    EXPECT_TRUE(Parts().buffListRoot->IsActive());
    const std::vector<PaletteEntry> colours{PaletteEntry::GrayTextColor, PaletteEntry::Green, PaletteEntry::Green,
                                            PaletteEntry::Blue,          PaletteEntry::Blue,  PaletteEntry::Orange};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(FacilityBuffUI::ValueColor(std::array{99, 100, 199, 200, 299, 300}[i]), colours[i]);

    status.FacilityStatusBuffDataList.clear();
    Fill(&row, status);
    EXPECT_FALSE(Parts().buffListRoot->IsActive());
}

TEST_F(StatusCardTest, StatusTextReplacesThePlaceholderLiterallyAndStrayBracesStay) {
    EXPECT_EQ(CardText::FillStatus("Makes {0} now, {0} later {1} }{", "5"), "Makes 5 now, 5 later {1} }{");
    EXPECT_EQ(CardText::FillStatus("Makes {0}.", ""), "Makes .");
    // An inserted value is not searched again. Otherwise a status that itself contains the
    // placeholder would be replaced over and over.
    EXPECT_EQ(CardText::FillStatus("{0}", "{0}"), "{0}");
    // An empty description stays empty even when there is a status to insert.
    EXPECT_EQ(CardText::Description("", "x"), "");
}

TEST_F(StatusCardTest, AMissingPictureShowsThePlaceholderWithAWarningOnly) {
    Image& image = GetEngine().Scenes().Root().AddChild("Picture").Add<Image>();
    LogCapture log;
    LoadCardPicture(image, "Sprite/Item/NoSuchPicture.png");
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(log.Warnings().size(), 1u);
    // Compares textures with the placeholder loaded directly, which shows that the image really
    // received it and was not left blank.
    EXPECT_EQ(image.GetSprite().texture, AssetCatalogue::Instance().LoadSprite(k_placeholderSprite).texture);
}

TEST_F(StatusCardTest, AnItemCardFillsItsStatusAndOtherCardsKeepItsLamps) {
    ItemStatusUI& card = AddItemStatusCard(GetEngine().Scenes().Root(), "ItemCard", {500, 560});
    const auto& item = App::Settings::ItemSetting::Instance()->ItemDataList.front();
    life.Spawn(card.Setup(&item, ""));
    // The cast gives the null pointer the item type. A null item must leave the card as it was, so
    // the title checked below is still that of the first item.
    life.Spawn(card.Setup(static_cast<const App::Settings::ItemData*>(nullptr), "ignored"));
    GetEngine().Step();
    const auto* title = card.GetNode().Find("Title")->Get<Label>();
    EXPECT_EQ(title->Text(), App::TextTable::GetItemName(item.ID));
    const auto* description = card.GetNode().Find("Description")->Get<Label>();
    // The status given was empty, yet the placeholder must still be removed from the description.
    EXPECT_EQ(description->Text().find("{0}"), std::string::npos);
}

TEST_F(StatusCardTest, AnOpenItemCardsStatusLineFollowsAChangeOfLanguage) {
    ItemStatusUI& card = AddItemStatusCard(GetEngine().Scenes().Root(), "ItemCard", {500, 560});
    const auto& items = App::Settings::ItemSetting::Instance()->ItemDataList;
    // Only a description containing the placeholder has a place for the status line, so the test
    // searches for one.
    const auto counting = std::ranges::find_if(items, [](const auto& item) {
        return App::TextTable::GetItemDescription(item.ID).find("{0}") != std::string::npos;
    });
    // Must stop the test here, because the iterator is dereferenced below.
    ASSERT_NE(counting, items.end());
    // The rules wrote the line while English was selected.
    const std::string english = "(" + App::TextTable::GetUIText("ActivationCount") + " : 3)";
    life.Spawn(card.Setup(&*counting, english));
    GetEngine().Step();
    const auto* description = card.GetNode().Find("Description")->Get<Label>();
    ASSERT_NE(description->Text().find(english), std::string::npos);

    // No further Setup follows. The open card has to react to the change itself and translate a
    // line that it received as finished English text.
    Localization::Select(Locale::Japanese);
    const std::string japanese = "(" + App::TextTable::GetUIText("ActivationCount") + " : 3)";
    EXPECT_NE(description->Text().find(japanese), std::string::npos) << description->Text();
    EXPECT_EQ(description->Text().find(english), std::string::npos);
    // The selected language is shared state, so it is put back for later tests. The checks above
    // use EXPECT, which lets the test continue to this line even if they fail.
    Localization::Select(Locale::English);
}

TEST_F(StatusCardTest, TheHoverPanelShowsOnlyTheNewestRequestBesideThePointer) {
    // On each axis the panel moves by its given extent towards the centre: 10 - 30 gives -20, and
    // -20 + 40 gives 20. Zero counts as positive, so a pointer at the origin gives -30 and -40.
    EXPECT_EQ(MouseOverInfo::PlaceBeside({10, -20}, {30, 40}), (Vec2{-20, 20}));
    EXPECT_EQ(MouseOverInfo::PlaceBeside({-10, 20}, {30, 40}), (Vec2{20, -20}));
    EXPECT_EQ(MouseOverInfo::PlaceBeside({0, 0}, {30, 40}), (Vec2{-30, -40}));

    MouseOverInfo& info = *MouseOverInfo::Instance();
    const FacilityRow& row = Worker();
    life.Spawn(info.ShowFacilityInfoTask(row.ID, {960, 540}));
    GetEngine().Step();
    EXPECT_TRUE(info.GetParts().facilityRootObject->IsActive());
    info.ShowCommentaryPanel("Hello", {100, 100});
    // Showing the commentary must not close the facility panel, so both are visible until
    // HideInfo.
    EXPECT_TRUE(info.GetParts().facilityRootObject->IsActive());
    EXPECT_TRUE(info.GetParts().commentaryRootObject->IsActive());
    info.HideInfo();
    EXPECT_FALSE(info.GetParts().facilityRootObject->IsActive());
    // The panel was hidden just before, so an unknown ID must leave it hidden instead of opening
    // it empty.
    life.Spawn(info.ShowFacilityInfoTask("NoSuchFacility", {960, 540}));
    EXPECT_FALSE(info.GetParts().facilityRootObject->IsActive());
}

} // namespace
} // namespace Torv
