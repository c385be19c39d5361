/*
 * Deals item cards in a row, waits for one answer and returns it as a number. Each card is filled
 * while parked below its place, then slides up, and only after that can it be chosen.
 * SelectItemAsync clears the previous deal, runs these steps for the new cards and turns the first
 * choice, skip or re-draw press into the result. The handlers set up in Start switch between the
 * cards and the map while that wait goes on. The builder wires the parts together.
 */
#include "ingame/panels/rewards/ItemSelectView.h"

#include "core/settings/ItemSetting.h"
#include "engine/runtime/Runtime.h"
#include "ingame/InGameLayout.h"
#include "ingame/panels/draw/FacilitySelectView.h"
#include "ingame/panels/draw/TokenSpending.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {
namespace {

constexpr Vec2 k_itemCardSize{420, 580};
/// The room between two cards of the row.
constexpr float k_cardGap = 60;

} // namespace

Task<> ItemSelectUIElement::SetupTask(std::string itemID, int index) {
    m_index = index;
    // The resting place is read when the card wakes: before it is moved away.
    GetNode().Wake();
    Node& body = *m_parts.rect;
    // With k_slideDistance at 900, a body resting at y 0 waits at y -900 until ShowTask moves it
    // back to m_defaultPosition.
    body.SetAnchoredPosition(body.AnchoredPosition() - Vec2{0, k_slideDistance});
    const auto* item = Settings::ItemSetting::Instance()->FindItemData(itemID);
    if (!item)
        Log::Error("{}の施設データがありません。", itemID);
    co_await m_itemStatusUI.Setup(item, "");
}

Task<> ItemSelectUIElement::ShowTask() {
    m_disposable.Clear();
    AudioManager::TryPlaySE(SEKey::CardSlideIn);
    // The buttons are hooked up only after this 0.3 second slide, so a moving card cannot be
    // chosen. SetUnscaled takes the slide off the game's time scale.
    co_await Tweens::AnchoredPosition(*m_parts.rect, m_defaultPosition, 0.3f).SetUnscaled();
    SubscribeFromButtons();
}

ItemSelectUIElement& AddItemSelectUIElement(Node& parent, std::string name) {
    ItemStatusUI* status = nullptr;
    // The callback sets `status` while AddChoosableCard builds the body. The pointer is
    // dereferenced below, so the callback must have run by the time that call returns.
    const auto [card, parts] = AddChoosableCard(parent, std::move(name), k_itemCardSize, [&](Node& body) {
        status = &AddItemStatusCard(body, "Status", k_itemCardSize);
    });
    return card->Add<ItemSelectUIElement>(parts, *status);
}

void ItemSelectView::Awake() {
    m_tokenView = FindTokenView();
    m_rewordEffectManager = FindRewordEffectManager();
    m_parts.itemSelectViewRoot->SetActive(false);
}

void ItemSelectView::Start() {
    m_parts.showTileViewButton->OnClick()
        .Subscribe([this] {
            AudioManager::TryPlaySE(SEKey::Confirm);
            // Only the screen with the cards is hidden. The map is its sibling and this component
            // sits on their parent, so both stay active and a pending SelectItemAsync keeps
            // waiting.
            m_parts.itemSelectViewRoot->SetActive(false);
            m_parts.mapViewUI->Open();
        })
        .AddTo(Life());
    // This is the map's own close button. It gives no answer to the choice, it only brings the
    // same cards back.
    m_parts.cancelButton->OnClick()
        .Subscribe([this] {
            AudioManager::TryPlaySE(SEKey::BackButton);
            m_parts.itemSelectViewRoot->SetActive(true);
            m_parts.mapViewUI->Close();
        })
        .AddTo(Life());
}

Task<int> ItemSelectView::SelectItemAsync(std::vector<std::shared_ptr<Data::ChoiceItemData>> choiceItemDatas,
                                          int RelotteryTokenCount, bool isRelottery) {
    m_parts.relotteryButtonView->SetCount(RelotteryTokenCount);
    // Cards of the last deal are still here, since a re-draw leaves them on screen. They are
    // destroyed before the list is cleared because the list is what points to them.
    for (ItemSelectUIElement* card : m_ItemSelectUIList)
        card->GetNode().Destroy();
    m_ItemSelectUIList.clear();
    // The token effect is spawned, not awaited, so the new cards are dealt while it plays. The
    // button bar stays up on a re-draw, but skip and re-draw presses give no answer until the
    // listeners are added below.
    if (isRelottery)
        Life().Spawn(SpendTokenTask(m_rewordEffectManager, m_tokenView, Data::TokenType::FacilityRelottery));
    else
        m_parts.buttonUIGroup->SetActive(false);
    m_parts.itemSelectViewRoot->SetActive(true);

    // The dealt cards stand in one row centred on the template's place; an empty entry takes neither a card nor an
    // index, nor a place in the row.
    std::vector<const Data::ChoiceItemData*> dealt;
    // The raw pointers stay valid for the whole deal because choiceItemDatas is a by-value
    // parameter and lives as long as the coroutine. Entries A, null, B become A with index 0 and B
    // with index 1.
    for (const auto& entry : choiceItemDatas)
        if (entry)
            dealt.push_back(entry.get());
    for (int index = 0; index < std::ssize(dealt); ++index) {
        ItemSelectUIElement& card = m_parts.itemSelectUIPrefab(*m_parts.itemSelectUIGroup);
        Node& node = card.GetNode();
        // The step from card to card is the card's width plus the gap: a card 420 wide gives 480.
        const float width = node.Size().x + k_cardGap;
        node.SetAnchoredPosition(node.AnchoredPosition() + Vec2{CardRowOffset(index, std::ssize(dealt), width), 0});
        // Each card is filled before the next is made, so the list is in index order and no card
        // slides in before all are ready.
        co_await card.SetupTask(dealt[static_cast<std::size_t>(index)]->ID, index);
        m_ItemSelectUIList.push_back(&card);
    }
    // A slide lasts 0.3 seconds but the next card follows after 0.2, so neighbours overlap: three
    // cards set off at about 0, 0.2 and 0.4 seconds. WhenAll then waits for the last to arrive
    // before the buttons appear.
    std::vector<Task<>> slides;
    for (ItemSelectUIElement* card : m_ItemSelectUIList) {
        slides.push_back(card->ShowTask());
        co_await DelayUnscaled(0.2f);
    }
    co_await WhenAll(std::move(slides));
    m_parts.buttonUIGroup->SetActive(true);

    // The handlers capture copies of `answer` that share one result with the copy awaited below,
    // so whichever handler fires first ends the wait.
    const TaskCompletion<int> answer;
    SubscriptionBag listening;
    for (ItemSelectUIElement* card : m_ItemSelectUIList)
        listening.Add(card->SelectAsObservable().Subscribe([answer](int index) { answer.SetResult(index); }));
    listening.Add(m_parts.skipButton->OnClick().Subscribe([answer] { answer.SetResult(k_skip); }));
    listening.Add(m_parts.relotteryButtonView->OnClickButtonAsObservable().Subscribe(
        [answer] { answer.SetResult(k_relottery); }));
    const int result = co_await answer;
    // The listeners go as soon as the answer is in. After a re-draw the old cards are still
    // visible, and a press on them must not count for this finished choice.
    listening.Clear();
    AudioManager::TryPlaySE(SEKey::Confirm);
    if (result != k_relottery)
        m_parts.itemSelectViewRoot->SetActive(false);
    co_return result;
}

ItemSelectView& BuildItemSelectView(Node& root) {
    using namespace Theme;
    Node& top = root.AddChild("ItemSelect").Stretch().SetSortOrder(Layout::k_choiceLayer);
    Node& screen = AddDimmer(top, "Root").GetNode();
    screen.Get<Image>()->SetColor(k_dim.WithAlpha(0.45f));
    Outlined(AddLabel(screen, "Title", UIText("ItemSelectTitle"), {1000, 60}, TextStyle::Heading))
        .GetNode()
        .SetAnchoredPosition({0, 282});
    Node& cards = screen.AddChild("Cards").SetAnchoredPosition({0, -104});
    RowLayout& bar = AddRow(screen, "Buttons", k_gapLarge);
    bar.GetNode().Place({0.5f, 0}, {0, 44}, {1800, k_buttonSize.y});
    MapViewUI& map = AddMapViewUI(top);

    ItemSelectView::Parts parts;
    parts.itemSelectViewRoot = &screen;
    parts.itemSelectUIPrefab = [](Node& parent) -> ItemSelectUIElement& { return AddItemSelectUIElement(parent); };
    parts.itemSelectUIGroup = &cards;
    parts.buttonUIGroup = &bar.GetNode();
    parts.mapViewUI = &map;
    // Found by node name, so the button in the map's tree has to keep the name "Close".
    parts.cancelButton = map.GetNode().Find("Close")->Get<TorvButton>();
    parts.showTileViewButton =
        &AddButton<TorvButton>(bar.GetNode(), "Map", UIText("PeekMapButton"), ButtonStyle::Info, {240, 96});
    parts.relotteryButtonView = &AddTokenButton<RelotteryButtonView>(bar.GetNode(), "Relottery", "RelotteryButton",
                                                                     "Sprite/Icon/FacilityRelottery.png");
    parts.skipButton =
        &AddButton<TorvButton>(bar.GetNode(), "Skip", UIText("DrawSkipButton"), ButtonStyle::Secondary, {240, 96});
    return top.Add<ItemSelectView>(std::move(parts));
}

} // namespace Torv::App::InGame::View
