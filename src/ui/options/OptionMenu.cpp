#include "ui/options/OptionMenu.h"
#include "engine/runtime/Runtime.h"
#include "engine/widgets/Button.h"

namespace Torv::App {
namespace {

constexpr float k_scaleSeconds = 0.3f;
/// A slider changes with every step of a drag; its value is saved at most this often.
constexpr double k_dragSaveSeconds = 0.25;

} // namespace

void OptionMenu::Awake() {
    m_closeButton->OnClick().Subscribe([this] { Life().Spawn(CloseTask()); }).AddTo(Life());
    for (const Node* child : m_optionWindowRect->Children())
        if (auto* element = child->Get<IOptionElement>())
            m_options.push_back(element);
    // Each change is saved as it is made, so that the game's closing while the window is open keeps it. The elements
    // heard of it first and have applied it; a change made by the game itself, with the window closed, is saved with
    // whatever the game saves next.
    const auto save = [this] {
        if (IsOpen())
            UserData::Instance()->SaveUserData();
    };
    for (const Toggle* toggle : m_optionWindowRect->GetAllInChildren<Toggle>())
        toggle->OnValueChanged().Subscribe([save](bool) { save(); }).AddTo(Life());
    for (const Dropdown* dropdown : m_optionWindowRect->GetAllInChildren<Dropdown>())
        dropdown->OnValueChanged().Subscribe([save](int) { save(); }).AddTo(Life());
    for (const Slider* slider : m_optionWindowRect->GetAllInChildren<Slider>())
        slider->OnValueChanged().Subscribe([this](float) { m_isSliderChanged |= IsOpen(); }).AddTo(Life());
}

void OptionMenu::Update() {
    if (!m_isSliderChanged || Time::UnscaledNow() < m_nextSliderSave)
        return;
    m_isSliderChanged = false;
    m_nextSliderSave = Time::UnscaledNow() + k_dragSaveSeconds;
    UserData::Instance()->SaveUserData();
}

void OptionMenu::SavePending() {
    if (std::exchange(m_isSliderChanged, false))
        UserData::Instance()->SaveUserData();
}

Task<> OptionMenu::OpenTask(bool isInGame) {
    if (IsOpen())
        return {};
    for (auto* option : m_options)
        option->OpenTask(isInGame);
    m_rootObject->SetActive(true);
    m_scaling = Tweens::Scale(m_optionWindowRect->SetScale(0), 1, k_scaleSeconds).SetUnscaled();
    return m_scaling.Wait();
}

Task<> OptionMenu::CloseTask() {
    if (!IsOpen() || std::exchange(m_isClosing, true))
        return {};
    m_scaling.Kill();
    m_scaling = Tweens::Scale(*m_optionWindowRect, 0, k_scaleSeconds).SetUnscaled().OnComplete([this] {
        m_rootObject->SetActive(false);
        m_isClosing = false;
        m_isSliderChanged = false;
        UserData::Instance()->SaveUserData();
    });
    return m_scaling.Wait();
}

void OptionMenu::Save(SaveWriter& writer) {
    for (auto* option : m_options)
        option->Save(writer);
}

void OptionMenu::Load(const SaveReader& reader) {
    for (auto* option : m_options)
        option->Load(reader);
}

} // namespace Torv::App
