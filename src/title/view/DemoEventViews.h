#pragma once

#include "engine/scene/ClipPlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "ui/widgets/TorvButton.h"

/// The panels of a demo event. No flow of the game shows them.
namespace Torv::App::Title::View {

class DemoEventStageView : public Component {
public:
    Node* m_root = nullptr;
    Node* m_windowRoot = nullptr;
    Node* m_lockObject = nullptr;
    TorvButton* m_stageStartButton = nullptr;
    TorvButton* m_closeButton = nullptr;
    Label* m_itemTitleText = nullptr;
    Label* m_itemDescriptionText = nullptr;

    Task<> ShowTask();
    Stream<> OnClickStartStageButton() const { return m_stageStartButton->OnClick(); }

protected:
    void OnAttach() override;
};

/// A panel that plays "in", waits for its close button and plays "out". Its link buttons open the links.
class DemoEventPanel : public Component {
public:
    Node* m_root = nullptr;
    TorvButton* m_closeButton = nullptr;
    TorvButton* m_inviteLinkButton = nullptr;
    ClipPlayer* m_aniamtion = nullptr;

    Task<> ShowTask();

protected:
    void Start() override;
    /// Builds the notice's window with its message, its clips, its close button and its invite button, and returns
    /// the window for the buttons of its own.
    Node& AttachNotice(const std::string& name, const std::string& titleKey, const std::string& messageKey);
};

class DemoEventMessageView : public DemoEventPanel {
public:
    TorvButton* m_storeButton = nullptr;

protected:
    void OnAttach() override;
    void Start() override;
};

class DemoEventClearView : public DemoEventPanel {
public:
    Node* m_noImageRoot = nullptr;
    Label* m_idText = nullptr;
    Label* m_scoreText = nullptr;
    Label* m_timeStamp = nullptr;
    Image* m_clearImage = nullptr;

    void Setup() {}

protected:
    void OnAttach() override;
};

class DemoEventHomeView : public Component {
public:
    TorvButton* m_stageButton = nullptr;
    TorvButton* m_mailButton = nullptr;
    TorvButton* m_clearButton = nullptr;
    DemoEventStageView* m_stageView = nullptr;
    DemoEventMessageView* m_messageView = nullptr;
    DemoEventClearView* m_clearView = nullptr;
    Node* m_clearLockObject = nullptr;

protected:
    void OnAttach() override;
};

} // namespace Torv::App::Title::View
