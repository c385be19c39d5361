#include "core/SystemContext.h"

#include "core/save/UserData.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/JsonRecord.h"

namespace Torv::App {
namespace {

constexpr int k_targetFrameRate = 60;
constexpr std::string_view k_titleScene = "Title_Mobile";

} // namespace

Task<> SystemContext::LaunchTask() {
    Log::Info("SystemContext:Start");
    try {
        m_host.SetTargetFrameRate(k_targetFrameRate);
        co_await m_settingLoader.LoadSettingsTask(m_dataFolder);
        // The options window gathers its elements in its first frame, and only then can take the saved options.
        co_await NextFrame();

        auto& user = *UserData::Instance();
        user.LoadUserData();
        user.LoadRecordHistory();
        if (!user.IsFirstPlay)
            user.StageClearStatus.IsUnlockOfficeTown = true;
        m_host.LoadScene(k_titleScene);
    } catch (const std::exception& error) {
        m_host.FailLaunch(fmt::format("The game cannot start. {}", error.what()));
        co_return;
    }
    Log::Info("SystemContext:End");
    m_isInitialized = true;
}

Task<> SystemContext::WaiteForInitialized() {
    return WaitUntil([this] { return m_isInitialized; });
}

std::string LoadSavePassword(const std::filesystem::path& dataFolder) {
    constexpr std::string_view fileName = "SaveSetting.json";
    const std::string text = ReadFile(dataFolder / fileName);
    try {
        if (auto password = SaveReader(ParseJsonObject(text, fileName)).Read<std::string>("Password");
            !password.empty())
            return password;
    } catch (const DataError&) {
        // The parser's own message quotes the text, and so could put the password in the log.
    }
    throw DataError(fmt::format("{}: expected an object with a text as \"Password\"", fileName));
}

} // namespace Torv::App
