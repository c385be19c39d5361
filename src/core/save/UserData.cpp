/*
 * Loads and saves two roots, one for progress, options and a suspended run, the other for the play
 * history. LoadRoot handles missing and unreadable files, and Attempt turns exceptions into log
 * entries. A finished run is added, trimmed and saved first, and its picture follows under the
 * same time stamp, so the entry never depends on the capture.
 */
#include "core/save/UserData.h"

#include "core/save/SaveReaderExtensions.h"
#include "core/save/ScreenShotUtility.h"
#include "engine/storage/JsonRecord.h"

#include <ctime>
#include <fmt/chrono.h>

namespace Torv::App {
namespace {

using Core::SafeReadValue;

constexpr std::string_view k_userDataRoot = "UserData";
constexpr std::string_view k_historyRoot = "RecordHistory";

constexpr std::string_view k_firstPlayKey = "IsFirstPlay";
constexpr std::string_view k_normalModeClearKey = "IsNormalModeClear";
constexpr std::string_view k_clearStatusKey = "StageClearStatus";
constexpr std::string_view k_statisticsKey = "StatisticsData";
constexpr std::string_view k_interruptionKey = "InterruptionData";
constexpr std::string_view k_historyKey = "RecordHistory";

/// Runs a step whose failure must not stop the game; false when it failed. A folder that refuses a file (full,
/// read-only, gone) is the player's to mend, and only warned of; anything else is a fault of the game.
template <class Step>
bool Attempt(std::string_view action, Step step) {
    // The system_error handler must come first: it derives from std::exception, so the broader
    // handler would otherwise take it and log a folder problem as an error.
    try {
        step();
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("Cannot {}: {}", action, error.what());
        return false;
    } catch (const std::exception& error) {
        Log::Error("Cannot {}: {}", action, error.what());
        return false;
    }
}

/// Hands an existing root to `read`. A missing root is created empty, and so is one that had to be set aside.
/// False in the latter case.
template <class Read>
bool LoadRoot(SaveStore& store, std::string_view root, Read read) {
    bool isReadable = true;
    try {
        // A missing root is read through an empty reader, so `read` still runs and gives the
        // fields their defaults.
        read(store.Exists(root) ? store.CreateReader(root) : SaveReader());
    } catch (const DataError& error) {
        store.SetAside(root, error.what());
        isReadable = false;
    }
    // Covers both a root that was missing and one just set aside. A failure to create it is logged
    // and does not change the result.
    if (!store.Exists(root))
        Attempt("create a save file", [&] { store.CreateWriter(root).Commit(); });
    return isReadable;
}

} // namespace

UserData::UserData(const std::filesystem::path& persistentDataFolder, std::string_view password, FileSystem& files)
    : m_store(persistentDataFolder / "Product", password, files) {
    Log::Info("SaveDataPath:{}", m_store.Folder().parent_path().string());
}

void UserData::LoadUserData() {
    // Kept outside the callback so that the options are applied after LoadRoot has finished. If no
    // reader can be created, it stays empty.
    SaveReader options;
    LoadRoot(m_store, k_userDataRoot, [&](const SaveReader& reader) {
        // Copied before the records are read, so the options still reach the store when a later
        // record does not convert.
        options = reader;
        IsFirstPlay = SafeReadValue(reader, k_firstPlayKey, true);
        IsNormalModeClear = SafeReadValue(reader, k_normalModeClearKey, false);
        StageClearStatus = SafeReadValue(reader, k_clearStatusKey, App::StageClearStatus());
        StatisticsData = SafeReadValue(reader, k_statisticsKey, App::StatisticsData());
        LoadInterruptionData(reader);
    });
    // Runs apart from LoadRoot, so a failure while applying options does not set the user data
    // aside.
    if (m_options)
        Attempt("apply the saved options", [&] { m_options->Load(options); });
}

void UserData::LoadInterruptionData(const SaveReader& reader) {
    // Cleared first, so that a key that is absent or fails to load leaves no run from an earlier
    // load.
    InterruptionData.reset();
    if (!reader.Exists(k_interruptionKey))
        return;
    // Attempt keeps the exception from reaching LoadRoot. A bad suspended run is therefore dropped
    // alone, and the clears and statistics in the same file stay in use.
    Attempt("resume the suspended run", [&] {
        auto snapshot = reader.Read<App::InterruptionData>(k_interruptionKey);
        // The check comes before the assignment, so InterruptionData never holds a snapshot with a
        // known problem.
        if (const auto problem = snapshot.FindProblem())
            throw DataError(*problem);
        InterruptionData = std::move(snapshot);
    });
}

void UserData::LoadRecordHistory() {
    const bool isReadable = LoadRoot(m_store, k_historyRoot, [&](const SaveReader& reader) {
        HistoryDataList = SafeReadValue(reader, k_historyKey, std::vector<PlayRecordHistoryData>());
    });
    // The pictures belong to entries that could not be read, so their folder is moved away as well
    // and the new history starts without them.
    if (isReadable)
        return;
    Attempt("move the screenshots aside", [] {
        if (const auto folder = ScreenShotUtility::GetScreenShotDirectory(); std::filesystem::exists(folder))
            Log::Warning("The screenshots of the unreadable history were moved to {}", MoveAside(folder).string());
    });
}

void UserData::SaveUserData() {
    Log::Info("セーブデータ保存先:{}", m_store.Folder().string());
    Attempt("save the user data", [&] {
        SaveWriter writer = m_store.CreateWriter(k_userDataRoot);
        writer.Write(k_firstPlayKey, IsFirstPlay);
        writer.Write(k_normalModeClearKey, IsNormalModeClear);
        if (m_options)
            m_options->Save(writer);
        writer.Write(k_clearStatusKey, StageClearStatus);
        writer.Write(k_statisticsKey, StatisticsData);
        // The key has to be deleted explicitly, since keys that are not written stay in the file.
        // Otherwise a run that is over would be offered again at the next load.
        if (InterruptionData)
            writer.Write(k_interruptionKey, *InterruptionData);
        else
            writer.Delete(k_interruptionKey);
        writer.Commit();
    });
}

bool UserData::SaveRecordHistory() {
    return Attempt("save the play history", [&] {
        SaveWriter writer = m_store.CreateWriter(k_historyRoot);
        writer.Write(k_historyKey, HistoryDataList);
        writer.Commit();
    });
}

std::string UserData::AddRecordHistory(const InGame::Data::PlayRecordData& record, std::string townID,
                                       std::string gameLevelID, bool isClear) {
    // The format gives 4 + 2 + 2 + 2 + 2 + 2 = 14 digits, the only length that ScreenShotUtility
    // accepts. Changing it would stop pictures from being saved or found.
    std::string timeStamp = fmt::format("{:%Y%m%d%H%M%S}", fmt::localtime(std::time(nullptr)));
    HistoryDataList.emplace_back(record, std::move(townID), std::move(gameLevelID), isClear, timeStamp);
    // Trimmed before the save, so that the file written already lacks the removed entry.
    const auto trimmed = TrimHistory();
    // While the old file stands, its entries keep their pictures.
    if (SaveRecordHistory() && trimmed)
        ScreenShotUtility::DeleteScreenShot(*trimmed);
    return timeStamp;
}

Task<> UserData::TakeHistoryPictureTask(std::string timeStamp) {
    // Without a capture the entry simply has no picture, and nothing is logged.
    if (!m_screenCapture)
        co_return;
    // Failures end here, so a caller awaiting this task goes on even when the picture could not be
    // made.
    try {
        co_await ScreenShotUtility::CreateScreenShotTask(std::move(timeStamp));
    } catch (const std::system_error& error) {
        Log::Warning("Cannot save the screenshot: {}", error.what());
    } catch (const std::exception& error) {
        Log::Error("Cannot save the screenshot: {}", error.what());
    }
}

// The arguments are taken by value because a coroutine can outlive the caller's variables. The
// entry is added and its save attempted before the picture task waits for the frame.
Task<> UserData::SaveRecordHistoryTask(InGame::Data::PlayRecordData record, std::string townID, std::string gameLevelID,
                                       bool isClear) {
    co_await TakeHistoryPictureTask(AddRecordHistory(record, std::move(townID), std::move(gameLevelID), isClear));
}

std::optional<std::string> UserData::TrimHistory() {
    if (HistoryDataList.size() <= HistoryLimit)
        return std::nullopt;
    const auto newest = HistoryDataList.end() - 1;
    // The search stops short of the newest entry, which doubles as the "not found" result. With 51
    // entries whose first two are favourites, the third goes. If the first 50 are all favourites,
    // nothing goes and the list grows past the limit.
    const auto oldest = std::ranges::find(HistoryDataList.begin(), newest, false, &PlayRecordHistoryData::isFav);
    if (oldest == newest)
        return std::nullopt;
    // Taken out before the erase, which destroys the entry and invalidates the iterator.
    std::string timeStamp = std::move(oldest->timeStamp);
    HistoryDataList.erase(oldest);
    return timeStamp;
}

} // namespace Torv::App
