#pragma once

#include "core/common/SingletonComponent.h"
#include "core/save/InterruptionData.h"
#include "core/save/PlayRecordHistoryData.h"
#include "core/save/StageClearStatus.h"
#include "engine/runtime/Stream.h"
#include "engine/runtime/Task.h"
#include "engine/storage/SaveStore.h"

namespace Torv::App {

class IScreenCapture;

/// The options, which keep their values in the "UserData" file. Supplied by the options window.
class IOptionStore {
public:
    virtual ~IOptionStore() = default;
    virtual void Save(SaveWriter& writer) = 0;
    /// Reads and applies the options; `Core::ReadOption` gives a bad value its default.
    virtual void Load(const SaveReader& reader) = 0;
};

/// Everything that the game remembers between launches. Memory is the truth: callers change the records in place
/// and then save. No load or save throws; failures are logged, and an unreadable file is moved aside, never deleted.
class UserData : public Core::SingletonComponent<UserData> {
public:
    static constexpr std::size_t HistoryLimit = 50;

    /// The files go under `persistentDataFolder`/Product/Saves.
    UserData(const std::filesystem::path& persistentDataFolder, std::string_view password,
             FileSystem& files = FileSystem::Native());

    std::vector<PlayRecordHistoryData> HistoryDataList;    ///< Oldest first.
    std::optional<App::InterruptionData> InterruptionData; ///< Present while a run is suspended.
    App::StageClearStatus StageClearStatus;
    App::StatisticsData StatisticsData;
    bool IsFirstPlay = false;
    bool IsNormalModeClear = false;
    ReactiveProperty<bool> UseCustomNumberTextRp{true}; ///< Whether big numbers use the short form.

    /// Neither is owned, and either may be null: the saved options then stay as they are, or no picture is taken.
    void SetOptionStore(IOptionStore* options) { m_options = options; }
    void SetScreenCapture(IScreenCapture* capture) { m_screenCapture = capture; }
    IScreenCapture* ScreenCapture() const { return m_screenCapture; }
    SaveStore& Store() { return m_store; }

    /// Needs the master data, against which it checks a suspended run.
    void LoadUserData();
    void LoadRecordHistory();
    void SaveUserData();
    /// False when the file could not be written.
    bool SaveRecordHistory();

    /// Adds a finished run to the history, trims the oldest entry and saves the history at once. Gives the new
    /// entry's time stamp, under which `TakeHistoryPictureTask` stores its picture.
    std::string AddRecordHistory(const InGame::Data::PlayRecordData& record, std::string townID,
                                 std::string gameLevelID, bool isClear);
    /// Stores the screen, as the current frame ends it, as the picture of the entry of that time stamp, when one can
    /// be taken. An entry whose picture is missing shows none, so a quit before this ends loses only the picture.
    Task<> TakeHistoryPictureTask(std::string timeStamp);
    /// Both of the above, the entry first.
    Task<> SaveRecordHistoryTask(InGame::Data::PlayRecordData record, std::string townID, std::string gameLevelID,
                                 bool isClear);

private:
    void LoadInterruptionData(const SaveReader& reader);
    /// Removes at most one entry, never a favourite or the newest, and gives its time stamp.
    std::optional<std::string> TrimHistory();

    SaveStore m_store;
    IOptionStore* m_options = nullptr;
    IScreenCapture* m_screenCapture = nullptr;
};

} // namespace Torv::App
