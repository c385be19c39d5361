#pragma once

#include "engine/runtime/Geometry.h"
#include "engine/text/LiveText.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Torv::App::InGame::View {

/// One page of a tutorial dialogue. The spotlight is x, y (its centre, from the canvas's centre) and its size.
class ITutorialSection {
public:
    virtual ~ITutorialSection() = default;
    virtual const std::string& comment() const = 0;
    virtual const std::optional<Rect>& maskRect() const = 0;
    virtual const std::optional<Vec2>& windowPosition() const = 0;
};

class TutorialSection final : public ITutorialSection {
public:
    /// `text` is the page as the balloon shows it, following the locale; without it, the comment as it stands.
    TutorialSection(std::string comment, std::optional<Rect> maskRect, std::optional<Vec2> windowPosition,
                    std::optional<LiveText> text = {})
        : m_currentComment(std::move(comment)), m_currentMaskRect(maskRect), m_currentWindowPosition(windowPosition),
          m_text(text ? std::move(*text) : LiveText(m_currentComment)) {}

    const std::string& comment() const override { return m_currentComment; }
    const LiveText& text() const { return m_text; }
    const std::optional<Rect>& maskRect() const override { return m_currentMaskRect; }
    const std::optional<Vec2>& windowPosition() const override { return m_currentWindowPosition; }

    friend bool operator==(const TutorialSection& a, const TutorialSection& b);

private:
    std::string m_currentComment;
    std::optional<Rect> m_currentMaskRect;
    std::optional<Vec2> m_currentWindowPosition;
    LiveText m_text;
};

/// A text of the table "Dialogue", cut into pages at blank lines. Only its first page moves the spotlight and the
/// balloon.
struct SerializedTutorialSection {
    SerializedTutorialSection(std::string commentKey, std::optional<Rect> maskRect = {},
                              std::optional<Vec2> windowPosition = {});

    std::vector<TutorialSection> ConvertSections() const;

    std::string m_localizedCommentKey;
    bool m_useMaskRect = false;
    Rect m_maskRect{};
    bool m_useWindowPosition = false;
    Vec2 m_windowPosition{};
};

/// The sections of one dialogue, in playing order.
struct ScriptableDialogSection {
    /// A page equal to an earlier one is shown once.
    std::vector<TutorialSection> GetSections() const;

    std::vector<SerializedTutorialSection> m_sections;
};

/// The dialogues of a scene by key.
struct ScriptableDialogueSectionGroup {
    /// Empty for a key that the group lacks.
    std::vector<TutorialSection> GetSections(const std::string& key) const;

    std::map<std::string, ScriptableDialogSection, std::less<>> m_sectionMap;
};

/// Cuts a text into pages at blank lines; an empty text is one empty page.
std::vector<std::string> SplitPages(const std::string& text);

/// The tutorial run's dialogues, each pointing its spotlight at what it explains.
const ScriptableDialogueSectionGroup& InGameTutorialSections();

} // namespace Torv::App::InGame::View
