#pragma once

#include "engine/storage/SaveStore.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace Torv::App {

/// One option, whole: its widget, its effect and its keys in the save file.
class IOptionElement {
public:
    virtual ~IOptionElement() = default;
    /// Each time the window opens.
    virtual void OpenTask(bool /*isInGame*/) {}
    virtual void Save(SaveWriter& writer) = 0;
    /// Always applies the option. A value that is missing or out of range takes its default.
    virtual void Load(const SaveReader& reader) = 0;
};

class AudioOption : public Component, public IOptionElement {
public:
    AudioOption(Slider& master, Slider& bgm, Slider& se);

    void Save(SaveWriter& writer) override;
    void Load(const SaveReader& reader) override;

    static void ChangeMasterVolume(float value);
    static void ChangeBGMVolume(float value);
    static void ChangeSEVolume(float value);

private:
    struct Volume {
        const char* key;
        Slider* slider;
        void (*change)(float);
    };

    std::array<Volume, 3> m_volumes;
};

/// An option that is on unless the save says otherwise.
class ToggleOption : public Component, public IOptionElement {
public:
    void Save(SaveWriter& writer) override;
    void Load(const SaveReader& reader) override;

protected:
    ToggleOption(Toggle& toggle, const char* key, void (*change)(bool));
    Toggle& GetToggle() { return m_toggle; }

private:
    Toggle& m_toggle;
    const char* m_key;
    void (*m_change)(bool);
};

class CustomNumberOption : public ToggleOption {
public:
    explicit CustomNumberOption(Toggle& toggle) : ToggleOption(toggle, "UseCustomNumber", ChangeCustomNumberSetting) {}
    static void ChangeCustomNumberSetting(bool value);
};

class DoubleClickOption : public ToggleOption {
public:
    explicit DoubleClickOption(Toggle& toggle) : ToggleOption(toggle, "EnableDoubleClick", ChangeEnableDoubleClick) {}
    static void ChangeEnableDoubleClick(bool value);
};

/// Disabled on a machine with nothing that vibrates.
class VibrationOption : public ToggleOption {
public:
    explicit VibrationOption(Toggle& toggle);
    void OpenTask(bool isInGame) override;
    static void ChangeEnableVibration(bool value);
};

class LanguageOption : public Component, public IOptionElement {
public:
    /// The dropdown lists the locales in their own order.
    LanguageOption(Dropdown& dropdown, Node& inGameOnlyView, Locale deviceLocale);

    void OpenTask(bool isInGame) override { m_inGameOnlyView.SetActive(isInGame); }
    void Save(SaveWriter& writer) override;
    void Load(const SaveReader& reader) override;

    void ChangeLangauge(int value);

private:
    Dropdown& m_languageDropdown;
    Node& m_inGameOnlyView;
    Locale m_deviceLocale;
};

enum class WindowType { HD, WXGA, FullHD, WQHD, UltraHD };

/// The window's mode (a window or the full screen) and its size, of those that the screen has room for. A choice takes
/// effect at once; a load applies what was saved, which is how the game starts in it. Both lists show, and the save
/// keeps, the mode in effect, which falls short of the choice where the screen or the desktop does not allow it.
class WindowModeOption : public Component, public IOptionElement {
public:
    /// The mode list holds the window, then the full screen; the element fills the size list.
    WindowModeOption(Dropdown& windowMode, Dropdown& windowResolution);

    void OpenTask(bool isInGame) override;
    void Save(SaveWriter& writer) override;
    void Load(const SaveReader& reader) override;

    void OnChangeWindowSetting();
    /// The size counts only for a window: the full screen keeps the desktop's resolution.
    static void SetWindowSetting(WindowType type, bool isFullScreen);
    static Vec2Int Resolution(WindowType type);

private:
    void BuildResolutionList();
    void Apply();
    void ShowModeInEffect();

    Dropdown& m_windowModeDropdown;
    Dropdown& m_windowResolutionDropdown;
    WindowType m_windowResolution = WindowType::WXGA;
    bool m_isFullScreen = false;
};

} // namespace Torv::App
