/*
 * Opens, closes, fills and refreshes the library window. The first OpenTask runs SetupTask, which
 * sizes the lists, makes the cards page by page and sets m_initialized last; later openings reuse
 * those cards. The element vectors are sized to their tables before CreateTask stores cards in
 * them by index, and Reload relies on the same order to match cards with rows. Pages are switched
 * by opacity and pointer input, and the opacity of the facility page also decides whether the
 * level-up toggle is shown.
 */
#include "title/library/LibraryWindowUI.h"

#include "core/SystemContext.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/AssetCatalogue.h"
#include "engine/scene/Tween.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/theme/Builders.h"

namespace Torv {
namespace {

using namespace App::Settings;

/// Rows of equal rarity keep their order.
template <class Row>
std::vector<const Row*> ByRarity(std::vector<const Row*> rows) {
    // The sort is not stable by itself, so the original index is the second part of the key.
    // Rarities 2, 1, 2 give the keys (2,0), (1,1), (2,2), which sort to the rows 1, 0, 2.
    std::vector<std::pair<int, std::size_t>> keys;
    for (std::size_t i = 0; i < rows.size(); ++i)
        keys.emplace_back(rows[i]->Rarity, i);
    std::ranges::sort(keys);
    std::vector<const Row*> sorted;
    for (const auto& [rarity, index] : keys)
        sorted.push_back(rows[index]);
    return sorted;
}

// The pointers refer to the table's own rows, so they hold only while the table is neither resized
// nor destroyed.
template <class Row>
std::vector<const Row*> AllRows(const std::vector<Row>& table) {
    std::vector<const Row*> rows;
    for (const Row& row : table)
        rows.push_back(&row);
    return rows;
}

// A hidden page stays active and keeps its cards. It must also stop receiving the pointer, since
// opacity alone does not say that it ignores presses.
void ShowPage(Node* page, bool isShown) {
    page->SetOpacity(isShown ? 1.0f : 0.0f);
    page->SetReceivesPointer(isShown);
}

} // namespace

std::vector<const FacilitySetting::FacilityData*> LibraryWindowUI::LibraryFacilities() {
    return ByRarity(AllRows(FacilitySetting::Instance()->FacilityDataList));
}

std::vector<const ItemData*> LibraryWindowUI::LibraryItems() {
    std::vector<const ItemData*> items;
    for (const ItemData& row : ItemSetting::Instance()->ItemDataList)
        if (row.Type == ItemType::Normal)
            items.push_back(&row);
    return ByRarity(std::move(items));
}

void LibraryWindowUI::Start() {
    // The shown page's tab cannot be pressed: a press on it would only scroll its list back.
    const auto bind = [this](TorvButton* tab, Node* page) {
        tab->GetNode()
            .OnPointer(PointerEventType::Up)
            .Subscribe([this, tab, page] {
                if (tab->IsAvailable())
                    SelectLibraryTab(page);
            })
            .AddTo(Life());
    };
    bind(m_facilityTabButton, m_facilityLibraryRoot);
    bind(m_itemTabButton, m_itemLibraryRoot);
    bind(m_capsuleTabButton, m_capsuleLibraryRoot);
    bind(m_tileTabButton, m_tileLibraryRoot);
    m_levelupToggleButton->OnValueChanged()
        .Subscribe([this](bool isOn) { Life().Spawn(ChangeFacilityStatus(isOn)); })
        .AddTo(Life());
    m_closeButton->GetNode()
        .OnPointer(PointerEventType::Up)
        .Subscribe([this] { Life().Spawn(CloseTask()); })
        .AddTo(Life());
}

// The mask goes up before anything is awaited, and it stays up until the window is closed or the
// set-up fails.
Task<> LibraryWindowUI::OpenTask() {
    if (m_isOpen)
        co_return;
    // Set before the first await, so that a second call made during the set-up or the slide
    // returns at the check above.
    m_isOpen = true;
    m_blockMaskRoot->SetActive(true);
    if (!m_initialized) {
        co_await NextFrame();
        try {
            co_await SetupTask();
        } catch (const std::exception& failure) {
            Log::Error("The library could not be set up: {}", failure.what());
            // Undoes this attempt completely: the cards, the mask and the open flag. m_initialized
            // is still false, so the next opening runs the set-up again.
            DropCards();
            m_blockMaskRoot->SetActive(false);
            m_isOpen = false;
            co_return;
        }
    }
    co_await WaitUntil([this] { return m_initialized; });
    m_rootTransform->SetOpacity(1);
    // Each opening starts on the facility page, whichever page was shown at closing.
    SelectLibraryTab(m_facilityLibraryRoot);
    co_await Tweens::AnchoredY(*m_windowRoot, 0, 0.3f).SetEase(Ease::OutCubic);
}

// m_isOpen stays true until the slide has ended, so an OpenTask called during the slide returns
// without doing anything.
Task<> LibraryWindowUI::CloseTask() {
    if (!m_isOpen)
        co_return;
    co_await Tweens::AnchoredY(*m_windowRoot, -1080, 0.3f).SetEase(Ease::OutCubic);
    m_windowRoot->SetAnchoredPosition({0, -1080});
    m_rootTransform->SetOpacity(0);
    m_blockMaskRoot->SetActive(false);
    m_isOpen = false;
}

// The nodes and the vectors are emptied together, because the vectors hold plain pointers to cards
// on those nodes.
void LibraryWindowUI::DropCards() {
    for (Node* content : {m_facilityListContent, m_itemListContent, m_capsuleListContent, m_tileListContent})
        content->DestroyChildren();
    m_facilityElements.clear();
    m_itemElements.clear();
    m_capsuleElements.clear();
    m_groundElements.clear();
    m_rootTransform->SetOpacity(0);
}

// An exception from any step leaves through here to OpenTask, which cleans up.
Task<> LibraryWindowUI::SetupTask() {
    m_rootTransform->SetActive(true);
    m_rootTransform->SetOpacity(0);
    co_await App::SystemContext::Instance()->WaiteForInitialized();
    co_await SetupListSize();

    std::vector<Task<>> cards;
    const auto facilities = LibraryFacilities();
    for (int i = 0; i < std::ssize(facilities); ++i)
        cards.push_back(
            CreateTask(m_facilityElementPrefab, m_facilityListContent, &m_facilityElements, facilities[i], i));
    // Each kind of card is finished before the next is begun. The exchange hands the tasks over
    // and leaves `cards` empty for the next batch.
    co_await WhenAll(std::exchange(cards, {}));
    const auto items = LibraryItems();
    for (int i = 0; i < std::ssize(items); ++i)
        cards.push_back(CreateTask(m_itemElementPrefab, m_itemListContent, &m_itemElements, items[i], i));
    co_await WhenAll(std::exchange(cards, {}));
    const auto specials = AllRows(SpecialSetting::Instance()->SpecialDataList);
    for (int i = 0; i < std::ssize(specials); ++i)
        cards.push_back(CreateTask(m_capsuleElementPrefab, m_capsuleListContent, &m_capsuleElements, specials[i], i));
    co_await WhenAll(std::exchange(cards, {}));
    const auto grounds = AllRows(GroundSetting::Instance()->GroundDataList);
    for (int i = 0; i < std::ssize(grounds); ++i)
        cards.push_back(CreateTask(m_tileElementPrefab, m_tileListContent, &m_groundElements, grounds[i], i));
    co_await WhenAll(std::exchange(cards, {}));

    SelectLibraryTab(m_facilityLibraryRoot);
    m_rootTransform->SetOpacity(1);
    m_initialized = true;
    // Subscribed only after everything above has succeeded, so failed attempts do not leave extra
    // subscriptions that would each reload the cards.
    Localization::OnChanged().Subscribe([this](Locale locale) { Reload(locale); }).AddTo(Life());
}

Task<> LibraryWindowUI::SetupListSize() {
    const auto size = [this](const ElementTemplate& prefab, Node* content, std::size_t count) {
        // At least one column, which keeps the divisions below valid when m_horizontal is zero or
        // negative.
        const int h = std::max(m_horizontal, 1);
        // Seven cards in three columns give a last row of 6 / 3 = 2. With cards of 500 by 560 and
        // gaps of 30, the width is 60 + 1500 = 1560 and the height 120 + 1680 = 1800, which counts
        // a gap above the first row and one below the last. An empty table gives -1 / 3 = 0, so
        // the list keeps the height of one row.
        const int lastRow = (static_cast<int>(count) - 1) / h;
        const float width = m_spaces.x * static_cast<float>(h - 1) + prefab.size.x * static_cast<float>(h);
        const float height =
            m_spaces.y * static_cast<float>(lastRow + 2) + prefab.size.y * static_cast<float>(lastRow + 1);
        content->SetSize({width, height});
    };
    const auto facilityCount = FacilitySetting::Instance()->FacilityDataList.size();
    size(m_facilityElementPrefab, m_facilityListContent, facilityCount);
    // Slots are null until CreateTask fills them, which is why the loops over facility cards test
    // each pointer.
    m_facilityElements.assign(facilityCount, nullptr);
    const auto itemCount = LibraryItems().size();
    size(m_itemElementPrefab, m_itemListContent, itemCount);
    m_itemElements.assign(itemCount, nullptr);
    const auto specialCount = SpecialSetting::Instance()->SpecialDataList.size();
    size(m_capsuleElementPrefab, m_capsuleListContent, specialCount);
    m_capsuleElements.assign(specialCount, nullptr);
    const auto groundCount = GroundSetting::Instance()->GroundDataList.size();
    size(m_tileElementPrefab, m_tileListContent, groundCount);
    m_groundElements.assign(groundCount, nullptr);
    co_return;
}

// Cards are placed from the top left corner, with y falling as rows go down. Index 4 in three
// columns is column 1, row 1; a card of 500 by 560 with gaps of 30 lands at x 530 and y -590 - 30
// = -620.
void LibraryWindowUI::SetElementPosition(LibraryElementBase& card, int index) const {
    const int h = std::max(m_horizontal, 1);
    const Vec2 cardSize = card.size();
    const float column = static_cast<float>(index % h);
    const float row = static_cast<float>(index / h);
    card.GetNode().SetAnchor({0, 1}).SetPivot({0, 1});
    card.GetNode().SetAnchoredPosition(
        {column * (cardSize.x + m_spaces.x), -(cardSize.y + m_spaces.y) * row - m_spaces.y});
}

// The prefab is taken by value, so the coroutine has its own copy across suspensions. The vector
// behind `elements` must already have a slot for `index`, as `at` throws otherwise.
template <class Card, class Row>
Task<> LibraryWindowUI::CreateTask(ElementTemplate prefab, Node* content, std::vector<Card*>* elements, const Row* row,
                                   int index) {
    Node* node = AssetCatalogue::Instance().Instantiate(prefab.address, content);
    auto* card = node ? node->Get<Card>() : nullptr;
    if (!card)
        throw std::runtime_error(fmt::format("The card template {} cannot be made", prefab.address));
    SetElementPosition(*card, index);
    elements->at(static_cast<std::size_t>(index)) = card;
    co_await card->SetupTask(row);
    co_await NextFrame();
}

// Hides all four pages before showing the chosen one, so one page at most is visible and takes
// presses.
void LibraryWindowUI::SelectLibraryTab(Node* page) {
    for (Node* each : {m_facilityLibraryRoot, m_itemLibraryRoot, m_capsuleLibraryRoot, m_tileLibraryRoot})
        ShowPage(each, false);
    ShowPage(page, true);
    if (auto* scroll = page->GetInChildren<ScrollView>())
        scroll->ScrollToStart();
    // ShowPage has just set the opacity to exactly 1 or 0, so the equality test is reliable.
    m_levelupToggleRoot->SetActive(m_facilityLibraryRoot->Opacity() == 1);
    const std::array<std::pair<TorvButton*, Node*>, 4> tabs{{{m_facilityTabButton, m_facilityLibraryRoot},
                                                             {m_itemTabButton, m_itemLibraryRoot},
                                                             {m_capsuleTabButton, m_capsuleLibraryRoot},
                                                             {m_tileTabButton, m_tileLibraryRoot}}};
    for (const auto& [tab, tabPage] : tabs)
        Theme::ChooseTab(*tab, tabPage == page);
}

Task<> LibraryWindowUI::ChangeFacilityStatus(bool showLevelup) {
    // A copy: a change of language may set the cards up again meanwhile.
    const std::vector<FacilityLibraryElementUI*> cards = m_facilityElements;
    for (FacilityLibraryElementUI* card : cards)
        if (card)
            co_await card->SetStatus(showLevelup);
}

// Shows the texts again in the cards that exist instead of building new ones. Facility cards keep
// the level the toggle asks for.
void LibraryWindowUI::Reload([[maybe_unused]] Locale locale) {
    const bool showLevelup = m_levelupToggleButton->IsOn();
    for (FacilityLibraryElementUI* card : m_facilityElements)
        if (card)
            Life().Spawn(card->SetStatus(showLevelup));
    // Built by the same filter and sort as in the set-up, so index i is still the row that card i
    // was made for.
    const auto items = LibraryItems();
    for (std::size_t i = 0; i < m_itemElements.size() && i < items.size(); ++i)
        Life().Spawn(m_itemElements[i]->SetupTask(items[i]));
    const auto& specials = SpecialSetting::Instance()->SpecialDataList;
    for (std::size_t i = 0; i < m_capsuleElements.size() && i < specials.size(); ++i)
        Life().Spawn(m_capsuleElements[i]->SetupTask(&specials[i]));
    const auto& grounds = GroundSetting::Instance()->GroundDataList;
    for (std::size_t i = 0; i < m_groundElements.size() && i < grounds.size(); ++i)
        Life().Spawn(m_groundElements[i]->SetupTask(&grounds[i]));
}

} // namespace Torv
