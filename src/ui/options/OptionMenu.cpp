#include "ui/options/OptionMenu.h"
#include "engine/widgets/Button.h"

namespace Torv::App {
namespace {

constexpr float k_scaleSeconds = 0.3f;

} // namespace

void OptionMenu::Awake() {
    m_closeButton->OnClick().Subscribe([this] { Life().Spawn(CloseTask()); }).AddTo(Life());
    for (const Node* child : m_optionWindowRect->Children())
        if (auto* element = child->Get<IOptionElement>())
            m_options.push_back(element);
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
