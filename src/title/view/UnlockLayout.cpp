/*
 * Builds the node tree of the unlock announcement once and keeps it hidden. The town group, the
 * mode group and the pictures in them each start inactive, so a picture appears only when the
 * root, its group and the picture itself are all switched on.
 */
#include "title/view/TitleWidgets.h"
#include "title/view/UnlockView.h"

namespace Torv::App::Title::View {

using namespace Theme;

void UnlockView::OnAttach() {
    m_root = &GetNode().Stretch().AddChild("Unlock").Stretch().SetSortOrder(k_unlockOrder).SetActive(false);
    // The backdrop alone is given a hit area; the glow, both groups and the message are set not to
    // receive the pointer, so they do not get in its way.
    Node& backdrop = m_root->AddChild("Backdrop").Stretch().SetHitArea(true);
    m_bgImage = &backdrop.Add<Image>(Color{0, 0, 0, 0});

    // A burst of light behind whatever is announced.
    Image& glow = AddIcon(*m_root, "Glow", "Sprite/Title/Glow.png", 760);
    glow.GetNode().SetAnchoredPosition({0, 90}).SetReceivesPointer(false);

    m_unlockTown = &m_root->AddChild("Town").Stretch().SetReceivesPointer(false).SetActive(false);
    m_townImage = &AddIcon(*m_unlockTown, "Picture", {}, 340);
    m_townImage->GetNode().SetAnchoredPosition({0, 110}).SetActive(false);
    m_townText = &Outlined(AddLabel(*m_unlockTown, "Name", {}, {1200, 110}, TextStyle::Title));
    m_townText->outlineColor = k_ink;
    m_townText->GetNode().SetAnchoredPosition({0, -150});

    m_unlockMode = &m_root->AddChild("Mode").Stretch().SetReceivesPointer(false).SetActive(false);
    for (const auto& [index, address] :
         {std::pair{1, "Sprite/Level/Special1.png"}, {2, "Sprite/Level/Challenge.png"}}) {
        Node& picture = AddIcon(*m_unlockMode, "Picture" + std::to_string(index), address, 300).GetNode();
        picture.SetAnchoredPosition({index == 1 ? -230.0f : 230.0f, 110}).SetActive(false);
        // A child of its picture, so the caption moves, shows and hides with it.
        Label& caption = Outlined(AddLabel(picture, "Caption", UIText(index == 1 ? "ModeSpecial" : "ModeChallenge"),
                                           {420, 80}, TextStyle::Heading));
        caption.outlineColor = k_ink;
        caption.GetNode().SetAnchoredPosition({0, -200});
        (index == 1 ? m_unlockImage1 : m_unlockImage2) = &picture;
    }

    Label& message = Outlined(AddLabel(*m_root, "Message", {}, {1500, 140}, TextStyle::Heading));
    message.outlineColor = k_ink;
    // Clear of the button bar along the bottom of the title.
    message.GetNode().SetAnchoredPosition({0, -285}).SetReceivesPointer(false);
    // The typewriter sits on the message's own node and works on that label, so the text is
    // reached through this member.
    m_unlockModeText = &message.GetNode().Add<TypewriterLabel>(message);
}

} // namespace Torv::App::Title::View
