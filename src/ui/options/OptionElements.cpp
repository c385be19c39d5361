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

void WindowModeOption::Save(SaveWriter& writer) {
    writer.Write("WindowResolution", static_cast<int>(m_windowResolution));
    writer.Write("IsFullScreen", m_isFullScreen);
}

void WindowModeOption::Load(const SaveReader& reader) {
    m_isFullScreen = ReadOption(reader, "IsFullScreen", m_isFullScreen);
    m_windowResolution = static_cast<WindowType>(ReadOption(
        reader, "WindowResolution", static_cast<int>(m_windowResolution), 0, static_cast<int>(WindowType::UltraHD)));
}

} // namespace Torv::App
