/*
 * Builds the parts shared by the title's windows and runs their open, wait and close sequence.
 * AddModalWindow leaves its root hidden; ShowUntilClosedTask later shows it, given the close
 * button to wait for.
 */
#include "title/view/TitleWidgets.h"

#include "engine/scene/Tween.h"

namespace Torv::App::Title::View {

using namespace Theme;

ModalWindow AddModalWindow(Node& parent, const std::string& name, Vec2 size, const std::string& titleKey) {
    Node& root = AddDimmer(parent, name).GetNode().SetSortOrder(k_windowOrder).SetActive(false);
    Node& window = AddPanel(root, "Window", size).GetNode();
    if (!titleKey.empty())
        AddBanner(window, UIText(titleKey), 560);
    return {&root, &window};
}

TorvButton& AddCloseButton(Node& window) {
    auto& close = AddSignButton<TorvButton>(window, "Close", "Close", ButtonStyle::Danger);
    close.m_clickSEKey = SEKey::BackButton;
    close.GetNode().Place({1, 1}, {-k_gap, -k_gap}, {k_touchSize, k_touchSize});
    return close;
}

Label& AddValueRow(Node& parent, const std::string& name, const std::string& captionKey, Vec2 size) {
    Node& row = AddPanel(parent, name, size, PanelStyle::Inset).GetNode();
    // Each label gets half the row less its side margin: a row 940 wide gives 470 minus
    // k_gapLarge.
    const Vec2 half{size.x / 2 - k_gapLarge, size.y - k_gap};
    AddLabel(row, "Caption", UIText(captionKey), half)
        .SetAlign(TextAlign::Left)
        .GetNode()
        .Place({0, 0.5f}, {k_gapLarge, 0}, half);
    Label& value = AddLabel(row, "Value", {}, half, TextStyle::Heading);
    value.SetAlign(TextAlign::Right).GetNode().Place({1, 0.5f}, {-k_gapLarge, 0}, half);
    return value;
}

std::string FormatNumber(const std::string& format, int number) {
    try {
        // The format is known only at run time, so a malformed one throws here instead of failing
        // to compile.
        return fmt::format(fmt::runtime(format), number);
    } catch (const fmt::format_error&) {
        return format;
    }
}

Task<> ShowUntilClosedTask(ModalWindow modal, TorvButton* closeButton) {
    modal.root->SetActive(true);
    // Set in the same step as the activation, before any wait, so the window does not flash at its
    // earlier size.
    modal.window->SetScale(0);
    co_await Tweens::Scale(*modal.window, 1, 0.3f).SetEase(Ease::OutCubic);
    co_await closeButton->OnClick().First();
    co_await Tweens::Scale(*modal.window, 0, 0.2f).SetEase(Ease::InCubic);
    modal.root->SetActive(false);
}

} // namespace Torv::App::Title::View
