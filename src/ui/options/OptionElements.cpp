#include "ui/options/OptionElements.h"

#include "core/save/SaveReaderExtensions.h"
#include "core/save/UserData.h"
#include "core/text/LocalizationUtility.h"
#include "engine/platform/Engine.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/DoubleClickChecker.h"

namespace Torv::App {

using Core::ReadOption;

AudioOption::AudioOption(Slider& master, Slider& bgm, Slider& se)
    : m_volumes{{{"MasterVolume", &master, ChangeMasterVolume},
                 {"BGMVolume", &bgm, ChangeBGMVolume},
                 {"SEVolume", &se, ChangeSEVolume}}} {
    for (const auto& volume : m_volumes)
        volume.slider->OnValueChanged().Subscribe(volume.change).AddTo(Life());
}

void AudioOption::Save(SaveWriter& writer) {
    for (const auto& volume : m_volumes)
        writer.Write(volume.key, volume.slider->Value());
}

void AudioOption::Load(const SaveReader& reader) {
    for (const auto& [key, slider, change] : m_volumes) {
        slider->SetValueWithoutNotify(ReadOption(reader, key, slider->Value(), 0.0f, 1.0f));
        change(slider->Value());
    }
}

void AudioOption::ChangeMasterVolume(float value) {
    AudioManager::Instance()->SetMasterVolume(value);
}
void AudioOption::ChangeBGMVolume(float value) {
    AudioManager::Instance()->SetBGMVolume(value);
}
void AudioOption::ChangeSEVolume(float value) {
    AudioManager::Instance()->SetSEVolume(value);
}

ToggleOption::ToggleOption(Toggle& toggle, const char* key, void (*change)(bool))
    : m_toggle(toggle), m_key(key), m_change(change) {
    toggle.SetIsOnWithoutNotify(true);
    toggle.OnValueChanged().Subscribe(change).AddTo(Life());
}

void ToggleOption::Save(SaveWriter& writer) {
    writer.Write(m_key, m_toggle.IsOn());
}

void ToggleOption::Load(const SaveReader& reader) {
    m_toggle.SetIsOnWithoutNotify(ReadOption(reader, m_key, true));
    m_change(m_toggle.IsOn());
}

void CustomNumberOption::ChangeCustomNumberSetting(bool value) {
    UserData::Instance()->UseCustomNumberTextRp.SetValue(value);
}
void DoubleClickOption::ChangeEnableDoubleClick(bool value) {
    DoubleClickChecker::m_enabled = value;
}

VibrationOption::VibrationOption(Toggle& toggle) : ToggleOption(toggle, "EnableVibration", ChangeEnableVibration) {}

void VibrationOption::OpenTask(bool /*isInGame*/) {
    // Where nothing vibrates the switch would change nothing. Its value is kept for a machine that has a motor.
    const bool canVibrate = Engine::Instance().GetDevice().CanVibrate();
    GetToggle().SetInteractable(canVibrate);
    // The caption fades with its switch, so that the whole row reads as one that cannot act.
    if (Node* caption = GetNode().Find("OptionVibration/Caption"))
        caption->SetOpacity(canVibrate ? 1.0f : 0.5f);
}

void VibrationOption::ChangeEnableVibration(bool value) {
    Engine::Instance().GetDevice().HapticsEnabled = value;
}

LanguageOption::LanguageOption(Dropdown& dropdown, Node& inGameOnlyView, Locale deviceLocale)
    : m_languageDropdown(dropdown), m_inGameOnlyView(inGameOnlyView), m_deviceLocale(deviceLocale) {
    dropdown.SetValueWithoutNotify(static_cast<int>(deviceLocale));
    dropdown.OnValueChanged().Subscribe([this](int value) { ChangeLangauge(value); }).AddTo(Life());
}

void LanguageOption::Save(SaveWriter& writer) {
    writer.Write("LanguageType", m_languageDropdown.Value());
}

void LanguageOption::Load(const SaveReader& reader) {
    // The list keeps its index within its entries, while an index beyond them changes no locale.
    const int saved = ReadOption(reader, "LanguageType", static_cast<int>(m_deviceLocale));
    m_languageDropdown.SetValueWithoutNotify(std::clamp(saved, 0, static_cast<int>(k_locales.size()) - 1));
    ChangeLangauge(saved);
}

void LanguageOption::ChangeLangauge(int value) {
    if (value >= 0 && value < std::ssize(k_locales))
        Life().Spawn(LocalizationUtility::ChangeLocale(std::string(LocaleCode(k_locales[value]))));
}

WindowModeOption::WindowModeOption(Dropdown& windowMode, Dropdown& windowResolution)
    : m_windowModeDropdown(windowMode), m_windowResolutionDropdown(windowResolution) {
    BuildResolutionList();
    m_windowModeDropdown.SetValueWithoutNotify(m_isFullScreen ? 1 : 0);
    m_windowResolutionDropdown.SetValueWithoutNotify(static_cast<int>(m_windowResolution));
    for (const Dropdown* dropdown : {&windowMode, &windowResolution})
        dropdown->OnValueChanged().Subscribe([this](int) { OnChangeWindowSetting(); }).AddTo(Life());
}

void WindowModeOption::OpenTask(bool /*isInGame*/) {
    // The desktop may have changed the window since: its frame is known only once it shows.
    BuildResolutionList();
    ShowModeInEffect();
}

void WindowModeOption::BuildResolutionList() {
    std::vector<LiveText> entries;
    // The sizes say more to a player than the names of the standards.
    for (const Vec2Int size : Engine::Instance().GetWindowSizes())
        entries.emplace_back(fmt::format("{} × {}", size.x, size.y));
    m_windowResolutionDropdown.SetOptions(std::move(entries));
}

void WindowModeOption::Save(SaveWriter& writer) {
    ShowModeInEffect();
    writer.Write("WindowResolution", static_cast<int>(m_windowResolution));
    writer.Write("IsFullScreen", m_isFullScreen);
}

void WindowModeOption::Load(const SaveReader& reader) {
    BuildResolutionList();
    m_isFullScreen = ReadOption(reader, "IsFullScreen", m_isFullScreen);
    // A first launch takes the largest size that the screen has room for; a saved size that it has no room for becomes
    // the largest that it has.
    const int largest = static_cast<int>(m_windowResolutionDropdown.Options().size()) - 1;
    m_windowResolution = static_cast<WindowType>(
        ReadOption(reader, "WindowResolution", largest, 0, static_cast<int>(WindowType::UltraHD)));
    Apply();
}

void WindowModeOption::OnChangeWindowSetting() {
    m_isFullScreen = m_windowModeDropdown.Value() == 1;
    m_windowResolution = static_cast<WindowType>(m_windowResolutionDropdown.Value());
    Apply();
}

void WindowModeOption::Apply() {
    SetWindowSetting(m_windowResolution, m_isFullScreen);
    // A window that leaves the full screen learns its frame only then, and the sizes that fit with it may be fewer.
    BuildResolutionList();
    ShowModeInEffect();
}

void WindowModeOption::ShowModeInEffect() {
    const WindowMode& mode = Engine::Instance().GetWindowMode();
    m_isFullScreen = mode.isFullScreen;
    // A window below the smallest listed size has the one size that fits: the list's only entry.
    const auto listed = std::ranges::find(WindowMode::k_sizes, mode.size);
    m_windowResolution =
        static_cast<WindowType>(listed == WindowMode::k_sizes.end() ? 0 : listed - WindowMode::k_sizes.begin());
    m_windowModeDropdown.SetValueWithoutNotify(m_isFullScreen ? 1 : 0);
    m_windowResolutionDropdown.SetValueWithoutNotify(static_cast<int>(m_windowResolution));
    // Sizes are for a window; on the full screen the list would change nothing.
    m_windowResolutionDropdown.SetInteractable(!m_isFullScreen);
}

void WindowModeOption::SetWindowSetting(WindowType type, bool isFullScreen) {
    Engine::Instance().SetWindowMode({Resolution(type), isFullScreen});
}

Vec2Int WindowModeOption::Resolution(WindowType type) {
    return WindowMode::k_sizes.at(static_cast<std::size_t>(type));
}

} // namespace Torv::App
