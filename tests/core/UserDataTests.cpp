/*
 * Checks what survives a save and a relaunch: a suspended run, options, history entries and their
 * pictures, after good saves, damaged content and failing disk operations. The fixture stands in
 * for the screen and the option store, and Relaunch replaces its UserData by a new one on the same
 * folder, so that what it then holds comes from the files. Tests usually change the user data or
 * write files by hand, relaunch, and then look at the loaded state and the log. Suspend, FinishRun
 * and FillHistory prepare the runs and histories they need.
 */
#include "core/save/SaveReaderExtensions.h"
#include "core/save/ScreenShotUtility.h"
#include "engine/storage/JsonRecord.h"
#include "support/CoreFixture.h"
#include "support/FailingFileSystem.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Torv::App {
namespace {

using namespace ::testing;
using Step = Testing::FailingFileSystem::Step;

struct Saves : Test, IScreenCapture, IOptionStore {
    // The smallest master data that the run made by Suspend fits: its town, level, facility,
    // ground and item are the only ones defined. With 3 by 3 tiles, positions go from 0 to 2.
    Saves() {
        master.Town.SetData({{.ID = "OfficeTown"}});
        master.Level.SetData({{.ID = "Level1"}});
        master.Stage.SetData({{}});
        master.Facility.SetData({{.ID = "Mill"}});
        master.FacilityLevel.SetData({{.FacilityID = "Mill", .Level = 1}});
        master.Ground.SetData({{.ID = "Sand"}});
        master.Item.SetData({{.ID = "Hat"}});
        master.Tile.TileWidth = master.Tile.TileHeight = 3;
        for (const auto& [name, asset] : master.Assets())
            asset->Activate();
        Relaunch();
    }

    Task<RgbImage> Capture() override {
        // The frame number is noted before waiting, so it tells when the capture was asked for,
        // not when the picture was delivered.
        capturedFrame = Time::FrameCount();
        co_await NextFrame();
        co_return screen;
    }

    void Save(SaveWriter&) override {}
    void Load(const SaveReader& reader) override {
        // The numbers are the default, the least and the greatest value. Vibration has a default
        // only.
        volume = Core::ReadOption(reader, "Volume", 0.5f, 0.0f, 1.0f);
        language = Core::ReadOption(reader, "Language", 1, 0, 3);
        vibration = Core::ReadOption(reader, "Vibration", true);
    }

    void Relaunch() {
        // The old instance is destroyed first, so unsaved changes are lost as they would be on
        // quitting. The option store has to be set before loading, or the options in the file
        // would reach nobody.
        user.emplace(folder.Path(), "secret", files);
        user->SetScreenCapture(this);
        user->SetOptionStore(this);
        user->LoadUserData();
        user->LoadRecordHistory();
    }

    // Writes through the real store, so the file decodes properly and only its content is unusual.
    // Files that cannot be decoded are made with files.Replace instead.
    void PutJson(const char* root, const char* text) { SaveWriter(user->Store(), root, Json::parse(text)).Commit(); }

    // Makes a valid run at the edges of what the format must carry. Money of 7 to the power of 80
    // has 68 digits, far beyond 64 bits; 0.1f has no exact binary value; and the seed is the
    // greatest 32-bit number, which a signed field would lose. Position 2 is the last one on the
    // map.
    InterruptionData& Suspend() {
        playData.StageLevel = 4;
        playData.Money = pow(BigInteger(7), 80);
        playData.TokenCount = {1, 2, 3};
        playData.PlayRecordData.isClearRegistered = true;
        playData.StageRecordList = {std::make_shared<InGame::Data::StageRecordData>()};
        auto& run = user->InterruptionData.emplace(InterruptionData::FromPlayData());
        run.facilityList = {{.facilityID = "Mill", .posX = 2, .level = 1, .permanentAbilityTimer = 0.1f}};
        run.groundList = {{"Sand", 2, 0}};
        run.itemList = {{"Hat", 1, 2, {{2, 0, 5}}}};
        run.abilityRandomSeed = 0xFFFFFFFF;
        return run;
    }

    void FinishRun() {
        endedFrame = Time::FrameCount();
        auto task = user->SaveRecordHistoryTask({.totalMoney = 99}, "OfficeTown", "Level1", true);
        // The capture takes one frame, so the task needs stepping; the limit of three makes a task
        // that hangs fail the test instead of blocking it.
        for (int frame = 0; frame < 3 && !task.IsDone(); ++frame)
            runtime.Step();
        ASSERT_TRUE(task.IsDone());
        task.Result();
    }

    /// A full history whose entries have (unreadable) pictures.
    void FillHistory(std::size_t favourites) {
        // The stamps are the numbers padded to 14 digits, so entry 1 has "00000000000001". Entries
        // run from oldest to newest, and the first ones are the favourites.
        for (std::size_t i = 0; i < UserData::HistoryLimit; ++i) {
            auto& entry = user->HistoryDataList.emplace_back();
            entry.timeStamp = fmt::format("{:014}", i);
            entry.isFav = i < favourites;
        }
        // Two pictures are enough: the tests look at that of the oldest entry, a favourite, and
        // that of the one after it.
        for (const int i : {0, 1})
            files.Replace(Picture(i), "picture");
    }

    static std::filesystem::path Picture(int number) {
        return ScreenShotUtility::GetScreenShotDirectory() / fmt::format("{:014}.png", number);
    }

    // Declared before the user data and therefore destroyed after it, as are the master data, the
    // runtime and the file system.
    TempFolder folder;
    Settings::MasterData master;
    Runtime runtime;
    InGame::Data::PlayData playData;
    Testing::FailingFileSystem files;
    std::optional<UserData> user;
    RgbImage screen{1, 1, {10, 20, 30}};
    std::uint64_t endedFrame = 0;
    std::uint64_t capturedFrame = 0;
    float volume = 0;
    int language = 0;
    bool vibration = false;
};

TEST_F(Saves, ASuspendedRunComesBackWhole) {
    // The JSON is taken before saving, so the comparison after the relaunch covers every field
    // that the record writes.
    const Json saved = ToJson(Suspend());
    user->SaveUserData();
    Relaunch();

    ASSERT_TRUE(user->InterruptionData);
    EXPECT_EQ(ToJson(*user->InterruptionData), saved);
    EXPECT_EQ(user->InterruptionData->currentMoney, playData.Money);
    EXPECT_THAT(user->InterruptionData->tokenCount, ElementsAre(1, 2, 3));
}

TEST_F(Saves, ABadSnapshotOffersNoContinueAndCostsNothingElse) {
    using Run = InterruptionData;
    // Each function spoils one thing in an otherwise valid run. Position 3 is one past the last
    // tile, level 2 has no master data, and the doubled facility takes the position of the first.
    void (*const faults[])(Run&) = {
        [](Run& run) { run.townID = "Nowhere"; },
        [](Run& run) { run.levelID = "Level99"; },
        [](Run& run) { run.currentRound = -1; },
        [](Run& run) { run.currentRound = 2000000000; },
        [](Run& run) { run.resourceCount.pop_back(); },
        [](Run& run) { run.tokenCount.push_back(0); },
        [](Run& run) { run.facilityList[0].facilityID = "Ruin"; },
        [](Run& run) { run.facilityList[0].level = 2; },
        [](Run& run) { run.facilityList[0].posX = 3; },
        [](Run& run) { run.facilityList[0].permanentAbilityTimer = NAN; },
        [](Run& run) { run.facilityList.push_back(run.facilityList[0]); },
        [](Run& run) { run.groundList[0].groundID = "Lava"; },
        [](Run& run) { run.groundList[0].posY = -1; },
        [](Run& run) { run.itemList[0].itemID = "Cap"; },
        [](Run& run) { run.itemList[0].ApplyFacilityList[0].posY = 9; },
        [](Run& run) { run.playRecordData.mvpFacilityID = "Ruin"; },
    };
    user->StatisticsData.maxWinStreak = 6;
    for (const auto& fault : faults) {
        // The pointer difference is the index of the fault, which names the failing case in the
        // output.
        SCOPED_TRACE(&fault - faults);
        const LogCapture log;
        // Suspend builds a new valid run each time, so faults do not add up. It returns a
        // reference into the user data, so the fault lands in what is saved next.
        fault(Suspend());
        user->SaveUserData();
        Relaunch();
        EXPECT_FALSE(user->InterruptionData);
        EXPECT_EQ(user->StatisticsData.maxWinStreak, 6);
        // One error and no more: the run is given up, while the streak from the same file is still
        // loaded.
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

TEST_F(Saves, ABadOptionIsKeptInRangeOrTakesItsDefaultAndCostsNothingElse) {
    // The valid values stand after the bad ones, which shows that reading goes on past them.
    // Vibration is false because its default is true, so the value must come from the file.
    PutJson(
        "UserData",
        R"({"IsFirstPlay":false,"Volume":7,"Language":"fr","Vibration":false,"StatisticsData":{"maxWinStreak":2}})");
    Relaunch();
    EXPECT_EQ(volume, 1.0f) << "out of range: the nearest end";
    EXPECT_EQ(language, 1) << "unconvertible: the default";
    EXPECT_FALSE(vibration);
    EXPECT_FALSE(user->IsFirstPlay);
    EXPECT_EQ(user->StatisticsData.maxWinStreak, 2);
}

TEST_F(Saves, UnreadableFilesAreMovedAsideAndTheGameGoesOn) {
    const std::string userFile = user->Store().PathOf("UserData");
    const std::string historyFile = user->Store().PathOf("RecordHistory");
    const std::string pictures = ScreenShotUtility::GetScreenShotDirectory();
    // Decodes well but has a number where an object belongs. The flag before it is read first and
    // therefore stays.
    PutJson("UserData", R"({"IsNormalModeClear":true,"StatisticsData":3})");
    const std::string unconvertible = ReadFile(userFile);
    files.Replace(historyFile, "damaged");
    files.Replace(Picture(1), "picture");
    {
        const LogCapture log;
        Relaunch();
        // One error for each of the two files. The pictures are moved aside as well, without an
        // error of their own.
        EXPECT_EQ(log.Errors().size(), 2u);
    }
    EXPECT_TRUE(user->IsNormalModeClear) << "what was read before the fault stays";
    EXPECT_EQ(ReadFile(userFile + ".unreadable-1"), unconvertible);
    EXPECT_EQ(ReadFile(historyFile + ".unreadable-1"), "damaged");
    EXPECT_EQ(ReadFile(pictures + ".unreadable-1/00000000000001.png"), "picture");
    EXPECT_FALSE(std::filesystem::exists(pictures));
    // Files exist under the old names again, although the unreadable ones were moved away.
    EXPECT_TRUE(std::filesystem::exists(userFile) && std::filesystem::exists(historyFile));
    Relaunch();
}

TEST_F(Saves, AFailedSaveIsWarnedOfAndTheNextLaunchFindsTheOldOne) {
    user->StatisticsData.maxWinStreak = 1;
    user->SaveUserData();
    // Whichever step of the write fails, the file with the streak of 1 has to stay in place; a
    // save that wrote over it directly would lose it at a short write.
    for (const Step step : {Step::Open, Step::ShortWrite, Step::LostWrite, Step::Sync, Step::Rename}) {
        const LogCapture log;
        files.failing = step;
        user->StatisticsData.maxWinStreak = 2;
        user->SaveUserData();
        EXPECT_EQ(user->StatisticsData.maxWinStreak, 2);
        Relaunch();
        EXPECT_EQ(user->StatisticsData.maxWinStreak, 1);
        // A full disk is the player's to mend: play goes on.
        EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Cannot save the user data")));
        EXPECT_THAT(log.Errors(), IsEmpty());
    }
}

TEST_F(Saves, AFinishedRunJoinsTheHistoryWithItsPicture) {
    FinishRun();
    EXPECT_GT(capturedFrame, endedFrame) << "the picture shows the run's last frame as drawn";
    Relaunch();

    ASSERT_EQ(user->HistoryDataList.size(), 1u);
    const auto& entry = user->HistoryDataList[0];
    EXPECT_EQ(entry.totalMoney, 99);
    // The run was given no resources, yet the entry comes back with three zeros.
    EXPECT_THAT(entry.getResources, ElementsAre(0, 0, 0));
    const RgbImage picture = ScreenShotUtility::LoadScreenShot(entry.timeStamp).value();
    // The single pixel is scaled up to the fixed picture size, so the last byte of the picture is
    // still its blue value, 30.
    EXPECT_EQ(std::pair(picture.Width, picture.Height), std::pair(1280, 720));
    EXPECT_EQ(picture.Pixels.back(), 30);

    ScreenShotUtility::DeleteScreenShotAll();
    EXPECT_FALSE(ScreenShotUtility::LoadScreenShot(entry.timeStamp));
}

TEST_F(Saves, AnEntryIsKeptWithoutItsPicture) {
    const LogCapture log;
    // A screen without pixels makes the picture fail; the entry must be saved all the same, with
    // one error logged.
    screen = {};
    FinishRun();
    Relaunch();
    EXPECT_EQ(user->HistoryDataList.size(), 1u);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Saves, AFullHistoryDropsItsOldestEntryThatIsNoFavourite) {
    user->SetScreenCapture(nullptr);
    FillHistory(1);
    FinishRun();
    EXPECT_EQ(user->HistoryDataList.size(), 50u);
    // Entry 0 is a favourite, so entry 1 is dropped and entry 2 moves up to index 1. With the new
    // run added the count is 50 + 1 - 1 = 50, and the picture of entry 1 goes with it.
    EXPECT_EQ(user->HistoryDataList[1].timeStamp, "00000000000002");
    EXPECT_TRUE(std::filesystem::exists(Picture(0)));
    EXPECT_FALSE(std::filesystem::exists(Picture(1)));
}

TEST_F(Saves, AHistoryOfFavouritesGrows) {
    user->SetScreenCapture(nullptr);
    FillHistory(50);
    FinishRun();
    // With 50 favourites there is nothing to drop, so the limit gives way and the new run becomes
    // entry 51.
    EXPECT_EQ(user->HistoryDataList.size(), 51u);
}

TEST_F(Saves, OnlyFourteenDigitsEverBecomeAPath) {
    // Brings the picture folder into being, through which the path with ".." below resolves.
    files.Replace(Picture(0), "picture");
    // The first stamp has 14 characters but not 14 digits; the others are one digit short and one
    // too long.
    for (const std::string stamp : {"../12345678901", "1234567890123", "123456789012345"}) {
        const auto victim = ScreenShotUtility::GetScreenShotDirectory() / (stamp + ".png");
        // A readable picture is put in place, so that loading can fail only because of the stamp.
        // It must also outlast the delete call, which ignores such a stamp without throwing.
        files.Replace(victim, screen.EncodePng());
        EXPECT_FALSE(ScreenShotUtility::LoadScreenShot(stamp));
        EXPECT_THROW(ScreenShotUtility::CreateScreenShotTask(stamp).Result(), std::invalid_argument);
        ScreenShotUtility::DeleteScreenShot(stamp);
        EXPECT_TRUE(std::filesystem::exists(victim));
    }
}

} // namespace
} // namespace Torv::App
