/*
 * Builds the widgets that SystemDialog fills and animates.
 */
#include "ui/SortOrder.h"
#include "ui/dialog/SystemDialog.h"
#include "ui/theme/Builders.h"

namespace Torv::Core {

void SystemDialog::OnAttach() {
    using namespace Theme;
    // Opening and closing toggle this node, not the component's own. Its layer is above the
    // options and below the splash and the wipe.
    m_root = &AddDimmer(GetNode(), "Dialog").GetNode().SetSortOrder(SortOrder::k_dialog).SetActive(false);
    m_windowRoot = &AddPanel(*m_root, "Window", {1040, 500}).GetNode();
    m_titleText = &AddBanner(*m_windowRoot, "");
    m_messageText = &AddLabel(*m_windowRoot, "Message", "", {920, 220}, TextStyle::Paragraph);
    m_messageText->SetFontSize(k_textHeading).SetAlign(TextAlign::Center).GetNode().SetAnchoredPosition({0, 50});

    Node& row = AddRow(*m_windowRoot, "Buttons", k_gapLarge).GetNode().SetAnchoredPosition({0, -150});
    // The number of styles here is the largest number of answers. The first one has the primary
    // look, so callers should put the main answer first.
    for (const auto style : {ButtonStyle::Primary, ButtonStyle::Secondary, ButtonStyle::Secondary}) {
        Button& button = AddButton(row, fmt::format("Button{}", m_buttons.size()), "", style, {290, 96});
        m_buttons.push_back(&button.GetNode().Add<wenrik::Core::DialogButton>());
    }
}

} // namespace Torv::Core
