#pragma once

#include "core/common/SingletonComponent.h"
#include "engine/scene/PlayerInput.h"
#include "ui/dialog/DialogButton.h"

namespace Torv::Core {

/// The modal question with a title, a message and up to three buttons. It animates on game time.
class SystemDialog : public Component {
public:
    using TextChange = std::function<std::string(const std::string&)>;

    /// The texts follow the locale while the dialog is shown.
    SystemDialog& Setup(LiveText title, LiveText message, const std::vector<DialogButtonData>& buttonDatas);
    SystemDialog& SetTitle(const TextChange& callback);
    SystemDialog& SetMessage(const TextChange& callback);
    /// Entries beyond the last button are ignored; buttons beyond the last entry are hidden.
    SystemDialog& SetButtonTexts(const std::vector<DialogButtonData>& buttonDatas);

    Task<> OpenTask();
    void Open() { Life().Spawn(OpenTask()); }
    Task<> CloseTask();
    void Close() { Life().Spawn(CloseTask()); }

    /// The index of the clicked button.
    Task<int> WaitClickTask(bool isAutoOpen = true, bool isAutoClose = true);

protected:
    void OnAttach() override;
    void Start() override;

private:
    Node* m_root = nullptr;
    Node* m_windowRoot = nullptr;
    Label* m_titleText = nullptr;
    Label* m_messageText = nullptr;
    std::vector<wenrik::Core::DialogButton*> m_buttons;
    InputAction* m_inputAction = nullptr;
};

/// Holds the one system dialog.
class DialogManager : public Component, public SingletonComponent<DialogManager> {
public:
    static SystemDialog& GetSystemDialog() { return *Instance()->m_systemDialog; }

protected:
    void OnAttach() override { m_systemDialog = &GetNode().Stretch().Add<SystemDialog>(); }

private:
    SystemDialog* m_systemDialog = nullptr;
};

} // namespace Torv::Core
