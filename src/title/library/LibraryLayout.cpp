/*
 * Builds the library window's node tree and the templates its cards are made from. OnAttach
 * registers the templates, then creates the dimmer, the window, the tabs and one page per tab, and
 * leaves pointers to them in the members that LibraryWindowUI.cpp works with. The same size
 * constants go into the templates and the element prefabs, so the grid is measured with the size
 * the cards really get. The window starts hidden and below its open position.
 */
#include "engine/scene/AssetCatalogue.h"
#include "title/library/LibraryWindowUI.h"
#include "title/library/StatusCards.h"
#include "title/view/TitleWidgets.h"

namespace Torv {
namespace {

using namespace Theme;
using App::Title::View::AddCloseButton;
using App::Title::View::k_windowOrder;

constexpr Vec2 k_facilityCardSize{500, 560};
constexpr Vec2 k_itemCardSize{500, 560};
constexpr Vec2 k_listSize{1620, 720};
constexpr const char* k_facilityAddress = LibraryWindowUI::k_facilityElementAddress;
constexpr const char* k_itemAddress = LibraryWindowUI::k_itemElementAddress;
constexpr const char* k_plainAddress = LibraryWindowUI::k_plainElementAddress;

// The button and the card component sit on the root node itself, which is also the rectangle the
// card measures itself by.
template <class Card>
Card& BuildCard(Node& root, Vec2 size) {
    root.SetSize(size);
    auto& button = root.Add<TorvButton>();
    button.m_useClickSE = false;
    auto& card = root.Add<Card>();
    card.m_button = &button;
    card.m_rectTransform = &root;
    return card;
}

} // namespace

void LibraryWindowUI::RegisterCardTemplates() {
    auto& assets = AssetCatalogue::Instance();
    assets.AddTemplate(k_facilityAddress, [](Node& root) {
        auto& card = BuildCard<FacilityLibraryElementUI>(root, k_facilityCardSize);
        card.m_facilityStatus = LibraryCards::AddFacilityCard(root, k_facilityCardSize);
    });
    assets.AddTemplate(k_itemAddress, [](Node& root) {
        auto& card = BuildCard<ItemLibraryElementUI>(root, k_itemCardSize);
        card.m_itemStatus = LibraryCards::AddItemCard(root, k_itemCardSize, true);
    });
    // Capsules and grounds share this template and differ only in the row that later fills the
    // card.
    assets.AddTemplate(k_plainAddress, [](Node& root) {
        auto& card = BuildCard<ItemLibraryElementUI>(root, k_itemCardSize);
        card.m_itemStatus = LibraryCards::AddItemCard(root, k_itemCardSize, false);
    });
}

namespace {

/// A page: its scrolled list, and the content that holds the cards.
Node* AddPage(Node& window, const std::string& name, Node*& content) {
    Node& page = window.AddChild(name).SetSize(k_listSize).SetAnchoredPosition({0, -60});
    ScrollView& list = AddScrollView(page, "List", k_listSize);
    content = &list.Content();
    return &page;
}

// Tabs are 280 wide and the callers step x by 295 (-700, -405, -110, 185), which leaves a gap of
// 15.
TorvButton& AddPageTab(Node& window, const std::string& key, float x) {
    auto& tab = AddTab<TorvButton>(window, key, UIText(key), {280, 92});
    tab.GetNode().SetAnchoredPosition({x, 380});
    return tab;
}

} // namespace

void LibraryWindowUI::OnAttach() {
    RegisterCardTemplates();
    Node& layer = GetNode().Stretch();
    // The mask takes the window order and the window the next one up, so the mask stays behind the
    // window.
    m_blockMaskRoot = &AddDimmer(layer, "LibraryMask").GetNode().SetSortOrder(k_windowOrder).SetActive(false);
    m_rootTransform = &layer.AddChild("Library").Stretch().SetSortOrder(k_windowOrder + 1).SetOpacity(0);
    m_rootTransform->SetActive(false);
    // A y of -1080 is the closed position: opening slides the window from here to 0, and closing
    // brings it back.
    m_windowRoot = &AddPanel(*m_rootTransform, "Window", {1760, 980}).GetNode().SetAnchoredPosition({0, -1080});
    Node& window = *m_windowRoot;
    m_closeButton = &AddCloseButton(window);
    AddBanner(window, UIText("TitleLibrary"));

    m_facilityTabButton = &AddPageTab(window, "LibraryFacility", -700);
    m_itemTabButton = &AddPageTab(window, "LibraryItem", -405);
    m_capsuleTabButton = &AddPageTab(window, "LibraryCapsule", -110);
    m_tileTabButton = &AddPageTab(window, "LibraryTile", 185);

    m_facilityElementPrefab = {k_facilityAddress, k_facilityCardSize};
    m_itemElementPrefab = {k_itemAddress, k_itemCardSize};
    m_capsuleElementPrefab = {k_plainAddress, k_itemCardSize};
    m_tileElementPrefab = {k_plainAddress, k_itemCardSize};
    m_facilityLibraryRoot = AddPage(window, "FacilityPage", m_facilityListContent);
    m_itemLibraryRoot = AddPage(window, "ItemPage", m_itemListContent);
    m_capsuleLibraryRoot = AddPage(window, "CapsulePage", m_capsuleListContent);
    m_tileLibraryRoot = AddPage(window, "TilePage", m_tileListContent);
    // Three cards of 500 with two gaps of 30 take 1560, which fits the list's width of 1620.
    m_horizontal = 3;
    m_spaces = {30, 30};

    // Level with the tabs.
    m_levelupToggleRoot = &window.AddChild("LevelUp").Place({1, 1}, {-130, -64}, {420, 92});
    const LevelCheck level =
        AddLevelCheck(*m_levelupToggleRoot, "Toggle", UIText("LibraryLevelUp"), {380, k_touchSize});
    m_levelupToggleButton = &level.node->Add<Toggle>(level.on);
}

} // namespace Torv
