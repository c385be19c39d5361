#pragma once

#include "core/save/UserData.h"
#include "engine/scene/Tween.h"
#include "ui/options/OptionElements.h"

namespace Torv::App {

/// The options window. A change is saved as it is made, and closing the window saves again. Its animations are its own:
/// they finish whether or not they are awaited.
class OptionMenu : public Component, public Core::SingletonComponent<OptionMenu>, public IOptionStore {
public:
    explicit OptionMenu(Locale deviceLocale) : m_deviceLocale(deviceLocale) {}

    /// Ignored from one opening until the window has closed again.
    Task<> OpenTask(bool isInGame = false);
    Task<> CloseTask();
    bool IsOpen() const { return m_rootObject->IsActive(); }

    void Save(SaveWriter& writer) override;
    void Load(const SaveReader& reader) override;

    /// Saves a volume still waiting for its turn. The game calls it as it ends, while the saves still stand.
    void SavePending();

protected:
    void OnAttach() override;
    void Awake() override;
    void Update() override;

private:
    Locale m_deviceLocale;
    Node* m_rootObject = nullptr;
    Node* m_optionWindowRect = nullptr;
    Button* m_closeButton = nullptr;
    std::vector<IOptionElement*> m_options;
    Tween m_scaling;
    bool m_isClosing = false;
    bool m_isSliderChanged = false;
    double m_nextSliderSave = 0;
};

} // namespace Torv::App
