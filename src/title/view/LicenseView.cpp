/*
 * Shows a fixed table of third-party notices in a modal window. OnAttach lays out a translated
 * heading and an untranslated text for each group, and ShowTask, spawned by the open button, runs
 * the window until it is closed.
 */
#include "title/view/LicenseView.h"

#include "title/view/TitleWidgets.h"

namespace Torv::App::Title::View {
namespace {

using namespace Theme;

/// Names are not translated; the heading of each group is.
constexpr std::array<std::pair<const char*, const char*>, 3> k_notices{{
    {"LicenseFonts", "Noto Sans CJK, Noto Color Emoji - SIL Open Font License 1.1\n"
                     "DejaVu Sans - Bitstream Vera and DejaVu licence"},
    {"LicenseSound", "TimGM6mb - GNU General Public License 2"},
    {"LicenseLibraries", "SDL2, SDL2_image, SDL2_ttf, SDL2_mixer - zlib License\n"
                         "Boost - Boost Software License 1.0\n"
                         "fmt, spdlog, glm, nlohmann-json, RE2, libunibreak - MIT, BSD and zlib licences\n"
                         "libcsv - GNU Lesser General Public License 2.1\n"
                         "libpng, giflib, zlib - their own permissive licences\n"
                         "OpenSSL - Apache License 2.0"},
}};

} // namespace

void LicenseView::Start() {
    // The button is optional; without one the window opens only through a direct call of ShowTask.
    if (m_openButton)
        m_openButton->OnClick().Subscribe([this] { Life().Spawn(ShowTask()); }).AddTo(Life());
}

Task<> LicenseView::ShowTask() {
    if (m_isOpen)
        co_return;
    // Raised before the wait, so further clicks while the window is open start no second run.
    m_isOpen = true;
    co_await ShowUntilClosedTask({m_root, m_windowRoot}, m_closeButton);
    m_isOpen = false;
}

void LicenseView::OnAttach() {
    const ModalWindow modal = AddModalWindow(GetNode().Stretch(), "License", {1400, 760}, "LicenseTitle");
    m_root = modal.root;
    m_windowRoot = modal.window;
    m_closeButton = &AddCloseButton(*m_windowRoot);
    auto& column = AddColumn(*m_windowRoot, "Notices", k_gap);
    column.GetNode().Place({0.5f, 1}, {0, -120}, {});
    for (const auto& [key, text] : k_notices) {
        AddLabel(column.GetNode(), key, UIText(key), {1240, 52}, TextStyle::Heading).SetAlign(TextAlign::Left);
        // The label's height comes from the line breaks in the text: two lines give 40 * 2 + 8 =
        // 88. Wrapping is not counted, so a notice line has to fit the width of 1240 or be broken
        // by hand.
        const auto lines = static_cast<float>(std::ranges::count(std::string_view(text), '\n') + 1);
        Label& names =
            AddLabel(column.GetNode(), std::string(key) + "Text", text, {1240, 40 * lines + 8}, TextStyle::Paragraph);
        names.SetFontSize(k_textSmall);
        // Names written in Latin letters, drawn in their Latin forms in every language.
        names.fontLocale = Locale::English;
    }
}

} // namespace Torv::App::Title::View
