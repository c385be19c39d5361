/*
 * Builds and runs the demo's windows: a stage window with an item and a lock, and two notices with
 * link buttons. Each OnAttach creates the nodes and stores the pointers that Start and ShowTask
 * use, so it has to run before them. A ShowTask opens its window, waits for a click on the close
 * button, closes the window and only then returns, so a caller can await the whole visit. The
 * notices share their layout, clips and invite link through DemoEventPanel, while the home view
 * holds all three windows.
 */
#include "title/view/DemoEventViews.h"

#include "core/save/UserData.h"
#include "core/settings/GameSetting.h"
#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Tween.h"
#include "title/view/TitleWidgets.h"
#include "ui/animation/ClipAnimationExtension.h"

namespace Torv::App::Title::View {
namespace {

using namespace Theme;

// An empty link is ignored, so a button whose link is not set does nothing.
void OpenLink(const std::string& link) {
    if (!link.empty())
        Engine::Instance().GetDevice().OpenLink(link);
}

/// A clip that scales the window from 0 to 1 ("in") or back ("out").
ClipPlayer& AddScaleClips(Node& node, Node& window) {
    auto& clips = node.Add<ClipPlayer>();
    // The clips hold the window by reference, so it must live as long as the player. OutBack
    // overshoots, so the window grows slightly past full size before settling at 1.
    clips.AddState("in", 0.4f, [&window](float time) { window.SetScale(Evaluate(Ease::OutBack, time)); });
    clips.AddState("out", 0.3f, [&window](float time) { window.SetScale(1 - Evaluate(Ease::InCubic, time)); });
    return clips;
}

/// The message and clear notices: a short text above their link buttons.
constexpr Vec2 k_noticeSize{1000, 540};
constexpr float k_noticeButtonY = -160;

} // namespace

Task<> DemoEventStageView::ShowTask() {
    m_root->SetActive(true);
    // The lock is decided at each showing, so clearing normal mode takes effect the next time the
    // window opens.
    m_lockObject->SetActive(!UserData::Instance()->IsNormalModeClear);
    m_itemTitleText->SetText(TextTable::Follow(TextTable::GetItemName, "Passport"));
    m_itemDescriptionText->SetText(
        TextUtility::LiveTagText(TextTable::Follow(TextTable::GetItemDescription, "Passport")));
    // Scaled to 0 before it is activated, so it is not seen at full size before the tween begins.
    m_windowRoot->SetScale(0);
    m_windowRoot->SetActive(true);
    co_await Tweens::Scale(*m_windowRoot, 1, 0.5f).SetEase(Ease::InOutCubic);
    co_await m_closeButton->OnClick().First();
    co_await Tweens::Scale(*m_windowRoot, 0, 0.5f).SetEase(Ease::InOutCubic);
    m_windowRoot->SetActive(false);
    m_root->SetActive(false);
}

void DemoEventStageView::OnAttach() {
    const ModalWindow modal = AddModalWindow(GetNode().Stretch(), "DemoStage", {1000, 720}, "DemoStageTitle");
    m_root = modal.root;
    m_windowRoot = modal.window;
    Node& window = *m_windowRoot;
    m_closeButton = &AddCloseButton(window);
    AddIcon(window, "Passport", "Sprite/Item/Passport.png", 160).GetNode().SetAnchoredPosition({-330, 130});
    m_itemTitleText = &AddLabel(window, "ItemTitle", {}, {560, 60}, TextStyle::Heading);
    m_itemTitleText->SetAlign(TextAlign::Left).GetNode().Place({0, 1}, {300, -130}, {560, 60});
    m_itemDescriptionText = &AddLabel(window, "ItemDescription", {}, {560, 180}, TextStyle::Paragraph);
    m_itemDescriptionText->GetNode().Place({0, 1}, {300, -200}, {560, 180});
    m_stageStartButton =
        &AddButton<TorvButton>(window, "StageStart", UIText("DemoStageStart"), ButtonStyle::Positive, {400, 110});
    m_stageStartButton->GetNode().SetAnchoredPosition({0, -220});
    // Shares the start button's position and is larger, 440 by 130 against 400 by 110, so it
    // covers the button while it is active.
    Node& lock = AddPanel(window, "Lock", {440, 130}, PanelStyle::Dark).GetNode().SetAnchoredPosition({0, -220});
    AddIcon(lock, "Padlock", "Sprite/Title/Lock.png", 80).GetNode().Place({0, 0.5f}, {20, 0}, {80, 80});
    OnDark(AddLabel(lock, "Text", UIText("DemoStageLocked"), {300, 100}, TextStyle::Paragraph))
        .SetAlign(TextAlign::Center)
        .GetNode()
        .Place({1, 0.5f}, {-20, 0}, {300, 100});
    m_lockObject = &lock;
}

// The root is active for the whole visit, since the player that runs both clips sits on it.
Task<> DemoEventPanel::ShowTask() {
    m_root->SetActive(true);
    co_await Core::AwaitablePlay(m_aniamtion, "in");
    co_await m_closeButton->OnClick().First();
    co_await Core::AwaitablePlay(m_aniamtion, "out");
    m_root->SetActive(false);
}

// Builds what both notices share and returns the window for the derived class to add to. The
// invite button is left unplaced: each derived OnAttach positions it to suit its own row of
// buttons.
Node& DemoEventPanel::AttachNotice(const std::string& name, const std::string& titleKey,
                                   const std::string& messageKey) {
    const ModalWindow modal = AddModalWindow(GetNode().Stretch(), name, k_noticeSize, titleKey);
    m_root = modal.root;
    Node& window = *modal.window;
    // The message is inset from the notice: 1000 - 120 = 880 wide and 540 - 300 = 240 high, which
    // leaves room for the title and the buttons.
    AddLabel(window, "Message", UIText(messageKey), {k_noticeSize.x - 120, k_noticeSize.y - 300}, TextStyle::Paragraph)
        .GetNode()
        .SetAnchoredPosition({0, 40});
    m_aniamtion = &AddScaleClips(*m_root, window);
    m_closeButton = &AddCloseButton(window);
    m_inviteLinkButton =
        &AddButton<TorvButton>(window, "Community", UIText("TitleCommunity"), ButtonStyle::Info, {380, 100});
    return window;
}

void DemoEventPanel::Start() {
    // The link is read from the settings at the click, not when the subscription is made.
    m_inviteLinkButton->OnClick()
        .Subscribe([] { OpenLink(Settings::GameSetting::Instance()->ChatServerInviteLink); })
        .AddTo(Life());
}

void DemoEventMessageView::Start() {
    // The base Start binds the invite button; without this call that button would do nothing here.
    DemoEventPanel::Start();
    m_storeButton->OnClick().Subscribe([] { OpenLink(Settings::GameSetting::Instance()->WishlistLink); }).AddTo(Life());
}

void DemoEventMessageView::OnAttach() {
    Node& window = AttachNotice("DemoMessage", "DemoMessageTitle", "DemoMessageText");
    // The two buttons are 380 wide with centres at -220 and 220, which leaves a gap of 60 between
    // them.
    m_inviteLinkButton->GetNode().SetAnchoredPosition({-220, k_noticeButtonY});
    m_storeButton = &AddButton<TorvButton>(window, "Store", UIText("DemoStore"), ButtonStyle::Positive, {380, 100});
    m_storeButton->GetNode().SetAnchoredPosition({220, k_noticeButtonY});
}

void DemoEventClearView::OnAttach() {
    Node& window = AttachNotice("DemoClear", "DemoClearTitle", "DemoClearText");
    // Centred, as this notice has a single link button.
    m_inviteLinkButton->GetNode().SetAnchoredPosition({0, k_noticeButtonY});
    m_noImageRoot = &window.AddChild("NoImage");
    m_idText = &AddLabel(window, "ID", {}, {300, 40}, TextStyle::Small);
    m_scoreText = &AddLabel(window, "Score", {}, {300, 40}, TextStyle::Small);
    m_timeStamp = &AddLabel(window, "TimeStamp", {}, {300, 40}, TextStyle::Small);
    m_clearImage = &window.AddChild("ClearImage").Add<Image>();
    // These nodes are created so that the members point at something, but they stay inactive and
    // the notice shows only its message and buttons.
    for (Node* unused : {&m_idText->GetNode(), &m_scoreText->GetNode(), &m_timeStamp->GetNode(),
                         &m_clearImage->GetNode(), m_noImageRoot})
        unused->SetActive(false);
}

void DemoEventHomeView::OnAttach() {
    Node& home = GetNode().Stretch();
    m_stageView = &home.AddChild("Stage").Add<DemoEventStageView>();
    m_messageView = &home.AddChild("Message").Add<DemoEventMessageView>();
    m_clearView = &home.AddChild("Clear").Add<DemoEventClearView>();
    // The whole row is inactive, so its buttons exist for the members but are not shown.
    Node& buttons = home.AddChild("Buttons").SetActive(false);
    m_stageButton = &AddButton<TorvButton>(buttons, "StageButton", UIText("DemoStageTitle"));
    m_mailButton = &AddButton<TorvButton>(buttons, "MailButton", UIText("DemoMessageTitle"));
    m_clearButton = &AddButton<TorvButton>(buttons, "ClearButton", UIText("DemoClearTitle"));
    m_clearLockObject = &buttons.AddChild("ClearLock");
}

} // namespace Torv::App::Title::View
