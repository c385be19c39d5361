/*
 * Shows a question and returns the index of the chosen answer. Setup fills the texts and buttons,
 * then WaitClickTask opens the window, waits for one click and closes it again. The texts and the
 * buttons stay as they are until the next change, so set them before each new question.
 */
#include "ui/dialog/SystemDialog.h"

#include "engine/scene/Tween.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/InputMapManager.h"

namespace Torv::Core {

void SystemDialog::Start() {
    auto* map = InputMapManager::Instance()->FindActionMap("InGame");
    m_inputAction = map ? map->FindAction("AnyTap") : nullptr;
    if (!m_inputAction)
        Log::Error("The input action InGame/AnyTap is missing");
}

// Returns the dialog itself, so that further changes or WaitClickTask can be chained to it.
SystemDialog& SystemDialog::Setup(LiveText title, LiveText message, const std::vector<DialogButtonData>& buttonDatas) {
    m_titleText->SetText(std::move(title));
    m_messageText->SetText(std::move(message));
    return SetButtonTexts(buttonDatas);
}

SystemDialog& SystemDialog::SetTitle(const TextChange& callback) {
    m_titleText->SetText(callback(m_titleText->Text()));
    return *this;
}

SystemDialog& SystemDialog::SetMessage(const TextChange& callback) {
    m_messageText->SetText(callback(m_messageText->Text()));
    return *this;
}

SystemDialog& SystemDialog::SetButtonTexts(const std::vector<DialogButtonData>& buttonDatas) {
    // Goes through the buttons, not the entries, so that one hidden for an earlier question comes
    // back when needed. Two entries show buttons 0 and 1 and hide button 2.
    for (int i = 0; i < std::ssize(m_buttons); ++i) {
        auto& button = *m_buttons[i];
        const bool isUsed = i < std::ssize(buttonDatas);
        button.GetNode().SetActive(isUsed);
        if (isUsed) {
            button.Index = i;
            button.ClickSE = buttonDatas[i].SeName;
            button.SetText(buttonDatas[i].Text);
        }
    }
    return *this;
}

Task<> SystemDialog::OpenTask() {
    // Scaled down before it is activated, so that the window does not show at full size before it
    // grows.
    m_windowRoot->SetScale(0);
    m_root->SetActive(true);
    co_await Tweens::Scale(*m_windowRoot, 1, 0.5f).SetEase(Ease::OutCubic);
}

Task<> SystemDialog::CloseTask() {
    co_await Tweens::Scale(*m_windowRoot, 0, 0.3f).SetEase(Ease::OutCubic);
    // Hidden only after the window has shrunk, or the animation would not be seen.
    m_root->SetActive(false);
}

Task<int> SystemDialog::WaitClickTask(bool isAutoOpen, bool isAutoClose) {
    if (isAutoOpen)
        co_await OpenTask();
    Stream<wenrik::Core::DialogButton*> clicks;
    // The buttons are merged into one stream, and its first click alone decides the answer.
    for (auto* button : m_buttons)
        clicks = clicks.Merge(button->OnClickAsObservable());
    const int result = (co_await clicks.First())->Index;
    AudioManager::Instance()->PlaySE(SEKey::Confirm);
    // The result is given only after the window is gone. A caller that turns this off has to close
    // the dialog itself.
    if (isAutoClose)
        co_await CloseTask();
    co_return result;
}

} // namespace Torv::Core
