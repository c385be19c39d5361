#include "ingame/flow/tutorial/TutorialSections.h"

#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "engine/text/Localization.h"
#include "ingame/InGameLayout.h"
#include "ingame/flow/windows/MessageWindow.h"
#include "ui/input/DoubleClickChecker.h"

#include <algorithm>
#include <regex>

namespace Torv::App::InGame::View {
namespace {

bool SameRect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}

bool SamePosition(const std::optional<Vec2>& a, const std::optional<Vec2>& b) {
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->x == b->x && a->y == b->y);
}

} // namespace

bool operator==(const TutorialSection& a, const TutorialSection& b) {
    return a.m_currentComment == b.m_currentComment && SameRect(a.m_currentMaskRect, b.m_currentMaskRect) &&
           SamePosition(a.m_currentWindowPosition, b.m_currentWindowPosition);
}

std::vector<std::string> SplitPages(const std::string& text) {
    static const std::regex k_blankLine(R"(\r?\n\s*\r?\n)");
    std::vector<std::string> pages;
    std::sregex_token_iterator piece(text.begin(), text.end(), k_blankLine, -1);
    for (; piece != std::sregex_token_iterator(); ++piece)
        pages.push_back(*piece);
    // The iterator drops a trailing empty piece and gives nothing for an empty text.
    if (pages.empty() || std::regex_search(text, std::regex(R"(\r?\n\s*\r?\n$)")))
        pages.emplace_back();
    return pages;
}

SerializedTutorialSection::SerializedTutorialSection(std::string commentKey, std::optional<Rect> maskRect,
                                                     std::optional<Vec2> windowPosition)
    : m_localizedCommentKey(std::move(commentKey)), m_useMaskRect(maskRect.has_value()),
      m_maskRect(maskRect.value_or(Rect{})), m_useWindowPosition(windowPosition.has_value()),
      m_windowPosition(windowPosition.value_or(Vec2{})) {}

std::vector<TutorialSection> SerializedTutorialSection::ConvertSections() const {
    // A page about picking a card has its own words for players who confirm with one click.
    const std::string oneClickKey = m_localizedCommentKey + "_OneClick";
    const bool isOneClick = !DoubleClickChecker::m_enabled &&
                            Localization::Find("Dialogue", oneClickKey, Localization::Current()) != nullptr;
    const std::string key = isOneClick ? oneClickKey : m_localizedCommentKey;
    const auto pagesOf = [](const std::string& textKey) {
        return SplitPages(TextUtility::ConvertTagText(TextTable::GetDialogueText(textKey)));
    };
    std::vector<TutorialSection> pages;
    for (std::string& page : pagesOf(key)) {
        const bool isFirst = pages.empty();
        // The page of the same number in whichever locale is selected; a translation with fewer pages shows none.
        LiveText text = [pagesOf, key, index = pages.size()] {
            const std::vector<std::string> all = pagesOf(key);
            return index < all.size() ? all[index] : std::string();
        };
        pages.emplace_back(std::move(page), isFirst && m_useMaskRect ? std::optional(m_maskRect) : std::nullopt,
                           isFirst && m_useWindowPosition ? std::optional(m_windowPosition) : std::nullopt,
                           std::move(text));
    }
    return pages;
}

std::vector<TutorialSection> ScriptableDialogSection::GetSections() const {
    std::vector<TutorialSection> pages;
    for (const SerializedTutorialSection& section : m_sections)
        for (TutorialSection& page : section.ConvertSections())
            if (std::ranges::find(pages, page) == pages.end())
                pages.push_back(std::move(page));
    return pages;
}

std::vector<TutorialSection> ScriptableDialogueSectionGroup::GetSections(const std::string& key) const {
    const auto found = m_sectionMap.find(key);
    return found == m_sectionMap.end() ? std::vector<TutorialSection>{} : found->second.GetSections();
}

namespace {

/// How far inside the canvas's edge a spotlight's rim stays, so that its round corners are never cut.
constexpr float k_spotlightInset = 6;

Rect Union(const Rect& a, const Rect& b);

/// A spotlight's x and y are its centre.
Rect SpotOf(const Rect& area) {
    const Vec2 canvasMin = k_canvasRect.Min() + Vec2{k_spotlightInset, k_spotlightInset};
    const Vec2 canvasMax = k_canvasRect.Max() - Vec2{k_spotlightInset, k_spotlightInset};
    const Rect spot = Rect::FromMinMax({std::max(area.x, canvasMin.x), std::max(area.y, canvasMin.y)},
                                       {std::min(area.Max().x, canvasMax.x), std::min(area.Max().y, canvasMax.y)});
    return {spot.Center().x, spot.Center().y, spot.width, spot.height};
}

/// A spotlight round an area of the in-game layout, with some room, kept whole on the canvas. A panel of the HUD that
/// its rim would cut through is taken in whole.
Rect Around(const Rect& area, float margin = 16) {
    using namespace Layout;
    Rect spot{area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
    for (bool isGrowing = true; isGrowing;) {
        isGrowing = false;
        for (const Rect& panel :
             {k_stageInfo, k_money, k_roundMoney, k_timer, k_characterCount, k_developmentLevel, k_resources, k_tokens})
            if (const Rect common = spot.Intersect(panel); !common.IsEmpty() && common != panel) {
                spot = Union(spot, panel);
                isGrowing = true;
            }
    }
    return SpotOf(spot);
}

/// A spotlight on a window that stands over the HUD: exactly the window, so that what it covers stays out of sight.
Rect OnWindow(const Rect& window) {
    return SpotOf(window);
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)});
}

ScriptableDialogueSectionGroup MakeInGameSections() {
    using namespace Layout;
    const float cell = k_board.width / 5;
    const Rect lessonTile{k_board.x + 2 * cell, k_board.y + 2 * cell, cell, cell};
    // The draw's title and three cards, with the hold marks over their corners, and its buttons. Only 8 units part
    // the cards from the buttons, so each spotlight's rim runs between the two.
    const Rect cards{-690, -388, 1380, 638};
    const Rect drawButtons{-850, -500, 1700, 100};
    // While a draw's dialogue stays up, the player may take a card or use the buttons.
    const Rect draw = Union(cards, drawButtons);
    // The shop's window.
    const Rect shop{-936, -519, 1144, 885};
    // The dialogues that come with a round's start, clear or reward message leave the message readable: it stands in
    // the spotlight with what the dialogue explains, and the balloon below it.
    const Rect message = MessageWindow::k_panelArea;
    const Vec2 belowMessage{message.Center().x, message.y - 178};

    // Balloon positions, each keeping the whole balloon on the canvas: beside the board, or under the top strip.
    const Vec2 belowTop{560, 150};
    const Vec2 underMoney{-250, 190};
    const Vec2 rightOfBoard{665, -60};
    // While a tile is picked, the card of what is being placed stands right of the board: the balloon goes left.
    const Vec2 leftOfBoard{-665, -60};
    const Vec2 centre{0, 0};
    const Vec2 overCards{0, 420};
    // Over the draw's heading, which a long page hides whole rather than cut: for a page that points below it.
    const Vec2 overTitle{0, 250};
    // The tile panel, with the level-2 check that pokes out of its bottom edge, and a place for the balloon over the
    // board beside it.
    const Rect tilePanel{k_rightCard.x, k_rightCard.y - 30, k_rightCard.width, k_rightCard.height + 30};
    const Vec2 leftOfTilePanel{140, 40};

    ScriptableDialogueSectionGroup group;
    auto add = [&group](std::string key, std::vector<SerializedTutorialSection> sections) {
        group.m_sectionMap.emplace(std::move(key), ScriptableDialogSection{std::move(sections)});
    };
    add("Section1", {{"Welcome", {}, centre}});
    // The round's message and the target above it, with a narrow rim that leaves the token counter out of it.
    const Rect targetAndMessage = Around(Union(message, k_timer), 4);
    add("Section2", {{"Target", targetAndMessage, belowMessage}, {"Stage", Around(k_stageInfo), belowMessage}});
    // Each page that explains something shows it: a section of its own for each.
    add("Section3", {{"DrawTime", Around(k_timer), belowTop}, {"DrawTime_2", Around(k_timer)}});
    add("Section4", {{"Cards", Around(cards, 8), overCards}, {"Cards_2", Around(draw, 8)}});
    add("Section5", {{"PlaceTile", Around(lessonTile, 8), leftOfBoard}});
    add("Section5_2", {{"Workers", Around(k_board), rightOfBoard}, {"Workers_2", Around(k_board)}});
    add("Section6", {{"TileInfo", Around(k_board), rightOfBoard}});
    add("Section6_2", {{"TileInfoRead", Around(tilePanel), leftOfTilePanel}, {"TileInfoRead_2", Around(tilePanel)}});
    // The balloon stands just under the money it points at.
    add("Section7", {{"Money", Around(k_money), underMoney}, {"Money_2", Around(k_roundMoney)}});
    // The last page leaves the cards in the spotlight, for the player to choose.
    add("Section8", {{"Tokens", Around(drawButtons, 4), overTitle},
                     {"Tokens_2", Around(drawButtons, 4)},
                     {"LevelUp", Around(cards, 8), overCards},
                     {"LevelUp_2", Around(draw, 8)}});
    add("Section8_2", {{"LevelUpTile", Around(lessonTile, 8), leftOfBoard}});
    add("Section8_3", {{"Levels", Around(k_developmentLevel), rightOfBoard}});
    add("Section9", {{"Resources", Around(k_resources), Vec2{665, -10}}, {"Resources_2", Around(k_board)}});
    const Rect clearedMessage = Around(Union(message, Union(k_money, k_roundMoney)));
    add("Section10", {{"Cleared", clearedMessage, belowMessage}, {"Cleared_2", clearedMessage}});
    add("Section11", {{"Rewards", Around(Union(message, k_tokens)), belowMessage}});
    add("Section12", {{"Shop", OnWindow(shop), Vec2{650, 0}}, {"Shop_2", OnWindow(shop)}});
    add("Section13", {{"NextStage", targetAndMessage, belowMessage}});
    add("Section14", {{"FreeDraw", Around(drawButtons, 4), overTitle}});
    add("Section15", {{"Farewell", {}, centre}});
    return group;
}

} // namespace

const ScriptableDialogueSectionGroup& InGameTutorialSections() {
    static const ScriptableDialogueSectionGroup group = MakeInGameSections();
    return group;
}

} // namespace Torv::App::InGame::View
