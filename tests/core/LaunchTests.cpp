/*
 * Runs the launch against a temporary copy of the game's master data and checks what it opens,
 * logs, saves or reports. The fixture is itself the launch host, so the frame rate, scene and
 * failure message that the launch hands out land in its fields. Tests change the copied files with
 * Put, call Run and read those fields, while the last two call the loading functions directly. The
 * tables of broken data put each file back after its case, so that every case fails for its own
 * reason.
 */
#include "core/SystemContext.h"
#include "engine/runtime/Paths.h"
#include "support/CoreFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Torv::App {
namespace {

using namespace ::testing;
using namespace Settings;

// Error messages count columns from 1 in this order, so MaxLevel is column 7 and IsWork column 3.
const std::string k_facilityHeader =
    "ID,Type,IsWork,IsReword,CanAutoWork,IsStable,MaxLevel,MaxWorkerCount,Prefab,Rarity,Weight\n";

/// Works on a copy of the game's own master data.
struct Launch : Testing::CoreFixture, ILaunchHost {
    // The members are built before this body runs, so the temporary folder already exists when the
    // files are copied into it.
    Launch() { std::filesystem::copy(AssetRoot() / "data", data.Path()); }

    void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void LoadScene(std::string_view name) override { scene = name; }
    void FailLaunch(const std::string& message) override { failure = message; }

    void Put(const char* file, const std::string& text) { FileSystem::Native().Replace(data.Path() / file, text); }

    void Run() {
        // One frame is enough for the launch to finish, and a launch that fails has to finish as
        // well.
        const auto launch = context.LaunchTask();
        StepFrames(1);
        EXPECT_TRUE(launch.IsDone());
    }

    // Must stay above context, which takes its path while the members are being built in this
    // order.
    TempFolder data;
    SystemContext context{*this, data.Path()};
    Core::SettingLoader loader;
    int frameRate = 0;
    std::string scene;
    std::string failure;
};

TEST_F(Launch, AFirstLaunchReadsTheSavesAFrameLaterAndOpensTheTitle) {
    const LogCapture log;
    const auto waiter = context.WaiteForInitialized();
    const auto launch = context.LaunchTask();
    // The call alone touches no saves and wakes no waiter; both happen in the frames that follow.
    EXPECT_FALSE(userData.Store().Exists("UserData"));
    EXPECT_FALSE(waiter.IsDone());
    StepFrames(2);

    EXPECT_EQ(failure, "");
    EXPECT_EQ(scene, "Title_Mobile");
    EXPECT_EQ(frameRate, 60);
    EXPECT_TRUE(waiter.IsDone());
    EXPECT_TRUE(userData.IsFirstPlay);
    EXPECT_FALSE(userData.StageClearStatus.IsUnlockOfficeTown);
    EXPECT_TRUE(userData.Store().Exists("UserData") && userData.Store().Exists("RecordHistory"));
    EXPECT_THAT(log.Infos(), Contains(StartsWith("----- setup settings:")).Times(15));
    EXPECT_EQ(log.Infos().back(), "SystemContext:End");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Launch, ALaterLaunchUnlocksTheFirstTown) {
    // The launch reads the user data from the store, so the flag has to be saved before Run to
    // have an effect.
    userData.IsFirstPlay = false;
    userData.SaveUserData();
    Run();
    EXPECT_TRUE(userData.StageClearStatus.IsUnlockOfficeTown);
}

TEST_F(Launch, BadMasterDataFailsTheLaunchAndSaysWhere) {
    // Rows count from 1 with the header as row 1, and blank lines count too, which puts the third
    // case's fault in row 3. A cell must parse as a whole: 2x is not read as 2, and yes is no
    // boolean. JSON faults are placed by path, with indexes from 0, or by line and column, and
    // both unknown and missing keys are named.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"FacilitySetting.csv", k_facilityHeader + "A,Normal,True,False,False,False,2x,,A,1,",
         "FacilitySetting.csv, row 2, column 7 (MaxLevel)"},
        {"FacilitySetting.csv", k_facilityHeader + "A,Normal,yes,False,False,False,2,,A,1,",
         "row 2, column 3 (IsWork)"},
        {"FacilitySetting.csv", k_facilityHeader + "\nA,Odd,True,False,False,False,2,,A,1,", "row 3, column 2 (Type)"},
        {"TownSetting.csv", "ID,Prefab\n", "TownSetting.csv, row 1, column 2"},
        {"GameSetting.json", R"({"GameSpeedList":[1,"2"]})", "GameSetting.json: $.GameSpeedList[1]"},
        {"GameSetting.json", R"({"GameSpeeds":[]})", "GameSpeeds"},
        {"ShopSetting.json", "{\n,", "line 2, column 1"},
        {"TileSetting.json", "{}", "TileWidth"},
    };
    for (const auto& [file, text, place] : cases) {
        const std::string original = ReadFile(data.Path() / file);
        Put(file, text);
        Run();
        EXPECT_THAT(failure, HasSubstr(place));
        // The instance is still the fixture's own table, so one bad file keeps the whole set from
        // being put in place.
        EXPECT_EQ(FacilitySetting::Instance(), &master.Facility) << "nothing may be activated";
        Put(file, original);
    }
    EXPECT_FALSE(context.IsInitialized());
    EXPECT_EQ(scene, "");
    EXPECT_FALSE(userData.Store().Exists("UserData"));
}

TEST_F(Launch, DataThatARunCouldNotPlayFailsTheLaunch) {
    // Returns the file's text with one passage swapped and leaves the file alone. If the passage
    // is gone from the game's data, the check names it, and replace then throws because npos is
    // past the end.
    const auto edited = [&](const char* file, std::string_view from, std::string_view to) {
        std::string text = ReadFile(data.Path() / file);
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // These files parse, but their contents do not fit together. The expected stage range follows
    // the number of rows: deleting stage 2 leaves nine rows and asks for 0 to 8, while renumbering
    // it to 1 keeps ten rows and asks for 0 to 9. Several faults are reported together, one per
    // line.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"TileSetting.json", edited("TileSetting.json", R"({"x": 2, "y": 4})", R"({"x": 2, "y": 5})"),
         "TileSetting.json: the first cell (2, 5) is off the board"},
        {"TileSetting.json", edited("TileSetting.json", R"(, {"x": 2, "y": 0}])", "]"),
         "TileSetting.json: each start position needs its first cell"},
        {"StageSetting.csv", edited("StageSetting.csv", "\n0,1,80,40,2,1,1,6,,0", "\n0,1,80,40,2,1,1,6,1/4,0"),
         "StageSetting.csv, level 0 stage 1: AddCharacterPositions names start 4, of 0 to 3"},
        {"StageSetting.csv", edited("StageSetting.csv", "\n1,2,670,70,3,1,1,6,,0", ""),
         "StageSetting.csv, level 1 of Level1: stage 2 of 0 to 8 is missing"},
        {"StageSetting.csv", edited("StageSetting.csv", "\n1,2,670,", "\n1,1,670,"),
         "StageSetting.csv, level 1 of Level1: stage 1 has 2 rows\n"
         "StageSetting.csv, level 1 of Level1: stage 2 of 0 to 9 is missing"},
        {"LevelSetting.csv", edited("LevelSetting.csv", "\nLevel1,Normal,1,", "\nLevel1,Normal,99,"),
         "LevelSetting.csv, Level1: no stage rows with Level 99 in StageSetting.csv"},
        {"GameSetting.json", edited("GameSetting.json", "[0, 45, 35, 16, 4]", "[0, 45]"),
         "GameSetting.json: RandomChengeRarityWeight needs one weight per rarity 0 to 4"},
        {"FacilitySetting.csv",
         edited("FacilitySetting.csv", "\nWaterWheel,Normal,False,True,True,False,2,3,WaterWheel,1,",
                "\nWaterWheel,Normal,False,True,True,False,3,3,WaterWheel,0,"),
         "FacilitySetting.csv, WaterWheel: Rarity 0 is not 1 to 4\n"
         "FacilitySetting.csv, WaterWheel: no row for level 3 in FacilityLevelSetting.csv"},
        {"ItemSetting.csv", edited("ItemSetting.csv", "\nSolarCell,", "\nWaterWheel,"),
         "ItemSetting.csv, WaterWheel: the ID is already a row of FacilitySetting.csv"},
    };
    for (const auto& [file, text, message] : cases) {
        const std::string original = ReadFile(data.Path() / file);
        Put(file, text);
        Run();
        // The whole message is compared, so an edit that sets off a second complaint fails the
        // test too.
        EXPECT_EQ(failure, "The game cannot start. " + message);
        Put(file, original);
    }
}

TEST_F(Launch, CellsFollowTheImportRules) {
    // The first row leaves MaxWorkerCount and Weight empty to show their defaults, 3 and 100. The
    // second repeats the ID A with other values, and the lookups below must still find the first.
    Put("FacilitySetting.csv",
        k_facilityHeader +
            "A,ForceMoveLeft,True,True,False,False,2,,Pic,4,\nA,Normal,True,False,False,False,1,1,B,1,5\n");
    Put("FacilityLevelSetting.csv", "ID,FacilityID,Level,WorkTime,WorkReward,WorkCoolTime,DevelopmentLevel,"
                                    "AbilityRengeType,AbilityIDList\nA_1,A,1,3,5,0.5,,,\nA_2,A,2,3,5,0.5,,,\n");
    Put("FacilityGroupSetting.csv", "ID,IconIDs\nG,A/B\nPrinterIgnoreFacilityGroup,C\nEmpty,\n");
    Put("ItemSetting.csv", "ID,Type,AbilityIDList,Prefab,Price,Rarity\nI,Level,X/Y,Pic,7,2\n");
    loader.LoadSettings(data.Path());

    const auto& facility = *FacilitySetting::Instance()->FindFacilityData("A");
    EXPECT_EQ(facility.Type, FacilityType::ForceMoveLeft);
    // The cells say True for IsReword and False for CanAutoWork, yet this ForceMoveLeft facility
    // ends up with the opposite of both.
    EXPECT_FALSE(facility.IsReword);
    EXPECT_TRUE(facility.CanAutoWork);
    EXPECT_EQ(facility.MaxWorkerCount, 3);
    EXPECT_EQ(facility.Weight, 100);
    EXPECT_EQ(FacilitySetting::GetSpriteAddress(facility), "Sprite/Facility/Pic.png");
    // IDs are case sensitive, and an unknown one has rarity 0.
    EXPECT_EQ(FacilitySetting::Instance()->GetFacilityRarity("a"), 0);

    const auto& groups = *FacilityGroupSetting::Instance();
    // The PrinterIgnoreFacilityGroup row goes into a list of its own and is not among the groups.
    // An empty cell gives an empty list, not a list with one empty name.
    EXPECT_THAT(groups.FacilityGroupDataList,
                ElementsAre(FieldsAre("G", ElementsAre("A", "B")), FieldsAre("Empty", IsEmpty())));
    EXPECT_THAT(groups.PrinterIgnoreFacilityGroup, ElementsAre("C"));
    // FieldsAre follows the order of the struct's fields, not of the columns: price 7 and rarity 2
    // come before the prefab here.
    EXPECT_THAT(*ItemSetting::Instance()->FindItemData("I"),
                FieldsAre("I", ItemType::Level, 7, 2, "Pic", ElementsAre("X", "Y")));

    loader.UnloadSettings();
    EXPECT_EQ(GameSetting::Instance(), nullptr);
}

TEST_F(Launch, ThePasswordStaysOutOfErrorMessages) {
    EXPECT_EQ(LoadSavePassword(data.Path()).size(), 15u);
    // The text breaks off inside the password string, so a parse error that quoted its
    // surroundings would print the password.
    Put("SaveSetting.json", R"({"Password": "hunter2)");
    EXPECT_THAT([&] { LoadSavePassword(data.Path()); }, ThrowsMessage<std::runtime_error>(Not(HasSubstr("hunter2"))));
}

} // namespace
} // namespace Torv::App
