/*
 * Drives the town and level pickers and their cards. An arrow click only publishes the
 * neighbouring index; the picker changes when SetupTask is called with an index. SetupTask renews
 * the picker's token, which cancels the set-up before it, stores the index and then loads pictures
 * and writes texts, checking the token after loads so that an overtaken set-up stops. Replacement
 * cards are built hidden beside the old ones, which go once the new ones are ready.
 */
#include "title/view/SelectPickers.h"

#include "core/common/IEnumerableExtensions.h"
#include "core/save/UserData.h"
#include "core/settings/ItemSetting.h"
#include "core/settings/TownSetting.h"
#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "title/view/TitleWidgets.h"
#include "ui/assets/AssetLoadUtility.h"

#include <fmt/args.h>

namespace Torv::App::Title::View {
namespace {

using namespace Settings;

// The index must lie inside the town table: at() throws otherwise, also for -1, which the cast
// turns into a huge value.
const TownSetting::TownData& TownAt(int index) {
    return TownSetting::Instance()->TownDataList.at(static_cast<std::size_t>(index));
}

} // namespace

// Step dots

void SelectStepUI::Setup(int count) {
    for (int i = 0; i < std::ssize(m_stepRootList); ++i)
        m_stepRootList[i]->SetActive(i < count);
}

// An index outside the list, such as -1, puts all the dots out.
void SelectStepUI::SetActiveStep(int index) {
    for (int i = 0; i < std::ssize(m_stepList); ++i)
        m_stepList[i]->SetActive(i == index);
}

// Item card

void OutGameItemUI::Start() {
    Node& image = m_itemImage->GetNode();
    image.SetHitArea(true);
    image.OnPointer(PointerEventType::Enter).Subscribe([this] { m_descriptoinWindow->SetActive(true); }).AddTo(Life());
    image.OnPointer(PointerEventType::Exit).Subscribe([this] { m_descriptoinWindow->SetActive(false); }).AddTo(Life());
}

Task<> OutGameItemUI::SetupTask(std::string itemID, CancellationToken token) {
    const auto* item = ItemSetting::Instance()->FindItemData(itemID);
    // An unknown ID ends here, before the picture's node is switched on; the awaiting caller still
    // carries on and shows the card.
    if (!item) {
        Log::Warning("アイテム{0}が見つかりませんでした", itemID);
        co_return;
    }
    co_await Core::LoadSpriteTask(*m_itemImage, ItemSetting::GetSpriteAddress(*item));
    // The load does not take the token, so a cancelled set-up comes back here and must stop before
    // it writes the description.
    if (token.IsCancelled())
        co_return;
    m_descriptionText->SetText(TextUtility::LiveTagText(TextTable::Follow(TextTable::GetItemDescription, itemID)));
    m_itemImage->GetNode().SetActive(true);
}

// Takes the record itself, which must not be null, and uses its Prefab field as the key of the
// description.
Task<> OutGameItemUI::SetupTask_DevelopmentLevelUI(const DevelopmentLevelSetting::DevelopmentLevelData* data,
                                                   CancellationToken token) {
    co_await Core::LoadSpriteTask(*m_itemImage, DevelopmentLevelSetting::GetSpriteAddress(*data));
    if (token.IsCancelled())
        co_return;
    m_descriptionText->SetText(TextUtility::LiveTagText(TextTable::Follow(TextTable::GetCommentaryText, data->Prefab)));
    m_itemImage->GetNode().SetActive(true);
}

// Town picker

void SelectTownUI::Start() {
    m_NextButton->OnClick().Subscribe([this] { m_onUpdateTownSubject.OnNext(m_townIndex + 1); }).AddTo(Life());
    m_PrevButton->OnClick().Subscribe([this] { m_onUpdateTownSubject.OnNext(m_townIndex - 1); }).AddTo(Life());
}

std::string SelectTownUI::GetTownID() const {
    return TownAt(m_townIndex).ID;
}

Task<> SelectTownUI::SetupTask(int index) {
    const CancellationToken token = m_cts.Renew();
    // Stored before the first wait, because GetTownID and both card tasks read it; an arrow click
    // during the load already counts from the new town.
    m_townIndex = index;
    const auto& town = TownAt(index);
    m_selectStep->Setup(5);
    m_selectStep->SetActiveStep(index);
    // The mark needs every level of this type in the town's clear list: two cleared out of three
    // hide it. Other types leave the mark untouched.
    if (m_gameLevelType == GameLevelType::Normal || m_gameLevelType == GameLevelType::Special) {
        const auto& clears = UserData::Instance()->StageClearStatus.GetClearList(town.ID);
        const auto levels = LevelSetting::Instance()->GetLevelDataListByType(m_gameLevelType, town.ID);
        m_isClearImage->SetActive(
            std::ranges::all_of(levels, [&](const auto* level) { return Core::Contains(clears, level->ID); }));
    }
    co_await Core::LoadSpriteTask(*m_townImage, TownSetting::GetSpriteAddress(town));
    if (token.IsCancelled())
        co_return;
    m_nameText->SetText(LiveText::Entry("UIText", town.ID));
    std::vector<Task<>> setups;
    setups.push_back(SetupDevelopmentLevelTask(token));
    setups.push_back(SetupItemTask(token));
    co_await WhenAll(std::move(setups));
}

Task<> SelectTownUI::SetupItemTask(CancellationToken token) {
    const auto& items = TownAt(m_townIndex).ItemIDList;
    if (items.empty())
        co_return;
    co_await ReplaceCardTask(m_defaultItemRoot, items.front(), nullptr, token);
}

Task<> SelectTownUI::SetupDevelopmentLevelTask(CancellationToken token) {
    const auto levels = DevelopmentLevelSetting::Instance()->GetDevelopmentLevelDataList(TownAt(m_townIndex).ID);
    if (levels.empty())
        co_return;
    co_await ReplaceCardTask(m_developmentLevelRoot, {}, levels.front(), token);
}

Task<> SelectTownUI::ReplaceCardTask(Node* root, std::string itemID,
                                     const DevelopmentLevelSetting::DevelopmentLevelData* level,
                                     CancellationToken token) {
    // Taken before the wait, so that it holds the cards to remove and not the new one, which is
    // added under the same root.
    const std::vector<Node*> oldCards = root->Children();
    Node* node = co_await Core::AssetLoadUtility::SafeInstantiateAsync(OutGameItemUI::k_address, root);
    if (!node)
        co_return;
    if (token.IsCancelled()) {
        node->Destroy();
        co_return;
    }
    auto* card = node->Get<OutGameItemUI>();
    // Hidden while its picture and text load, so that the old card stays in view until the swap.
    node->SetActive(false);
    if (level)
        co_await card->SetupTask_DevelopmentLevelUI(level, token);
    else
        co_await card->SetupTask(itemID, token);
    if (token.IsCancelled()) {
        node->Destroy();
        co_return;
    }
    for (Node* old : oldCards)
        old->Destroy();
    node->SetActive(true);
}

// Level picker

void SelectLevelUI::Start() {
    m_NextButton->OnClick().Subscribe([this] { m_onUpdateLevelSubject.OnNext(m_levelIndex + 1); }).AddTo(Life());
    m_PrevButton->OnClick().Subscribe([this] { m_onUpdateLevelSubject.OnNext(m_levelIndex - 1); }).AddTo(Life());
}

// Empty when there is no level to name, as before the first set-up or in a town without levels of
// this type.
std::string SelectLevelUI::GetLevelID() const {
    if (m_levelIndex < 0 || m_levelIndex >= std::ssize(m_levelDataList))
        return {};
    return m_levelDataList[m_levelIndex]->ID;
}

Task<> SelectLevelUI::SetupTask(int index, std::string townID, bool isLock) {
    const CancellationToken token = m_cts.Renew();
    // The picture's label keeps its authored format; it is read before the first set-up writes over it.
    if (!m_formatImageText)
        m_formatImageText = m_levelImageText->Source();
    m_levelDataList = LevelSetting::Instance()->GetLevelDataListByType(m_gameLevelType, townID);
    const auto& clears = UserData::Instance()->StageClearStatus.GetClearList(townID);
    const int count = static_cast<int>(m_levelDataList.size());
    int last = count - 1;
    // Normal levels open one after another, up to the first uncleared one. With five levels and
    // the first two cleared, last is 2; with all five cleared the search ends at 5 and min brings
    // it back to 4. Other types leave the whole list open.
    if (m_gameLevelType == GameLevelType::Normal) {
        const auto uncleared = std::ranges::find_if(
            m_levelDataList, [&](const auto* level) { return !Core::Contains(clears, level->ID); });
        last = std::min(static_cast<int>(uncleared - m_levelDataList.begin()), count - 1);
    }
    bool hasPrevious = true;
    bool hasNext = true;
    // Keeps index within 0 to last and hides the arrow that would leave that range. With last at
    // 2, an index of 3 becomes 2 without a next arrow, and -1 becomes 0 without a previous one.
    if (isLock || last <= 0) {
        index = 0;
        hasPrevious = hasNext = false;
    } else if (index <= 0) {
        index = 0;
        hasPrevious = false;
    } else if (index >= last) {
        index = last;
        hasNext = false;
    }
    m_PrevButton->GetNode().SetActive(hasPrevious);
    m_NextButton->GetNode().SetActive(hasNext);
    // Has to come before the element access below, since an empty list has no index 0.
    if (count == 0) {
        m_levelIndex = 0;
        m_selectStep->Setup(0);
        co_return;
    }
    const auto& level = *m_levelDataList[index];
    if (m_gameLevelType == GameLevelType::Special)
        m_isClearImage->SetActive(Core::Contains(clears, level.ID));
    m_levelIndex = index;
    m_selectStep->Setup(isLock ? 0 : last + 1);
    m_selectStep->SetActiveStep(index);
    co_await Core::LoadSpriteTask(*m_levelImage, LevelSetting::GetSpriteAddress(level));
    if (token.IsCancelled())
        co_return;
    m_descriptionText->SetText(TextUtility::LiveTagText(TextTable::Follow(TextTable::GetUIText, level.ID)));
    if (m_gameLevelType == GameLevelType::Normal) {
        // The text functions capture copies, so they do not depend on this coroutine's frame,
        // which may be gone when they run.
        m_levelText->SetText([id = level.ID, townID] { return TextUtility::LevelName(id, townID); });
        m_levelImageText->SetText(
            [format = *m_formatImageText, index] { return FormatNumber(format.Resolve(), index + 1); });
        co_await SetupItemTask(token);
    }
}

Task<> SelectLevelUI::SetupItemTask(CancellationToken token) {
    m_itemList.clear();
    const std::vector<Node*> oldCards = m_levelItemRoot->Children();
    if (m_levelIndex == 0) {
        m_levelItemRoot->DestroyChildren();
        if (m_levelItemCaption)
            m_levelItemCaption->SetActive(false);
        co_return;
    }
    const auto& ids = m_levelDataList.at(m_levelIndex)->ItemIDList;
    if (m_levelItemCaption)
        m_levelItemCaption->SetActive(!ids.empty());
    // Sized up front, so that the slot addresses handed to the tasks stay valid. Slots follow the
    // order of ids, whichever card is finished first.
    std::vector<OutGameItemUI*> cards(ids.size());
    std::vector<Task<>> building;
    // The lambda captures nothing: parameters are copied into the coroutine's frame, while
    // captures would die with the temporary lambda before the task is done.
    for (int i = 0; i < std::ssize(ids); ++i)
        building.push_back([](SelectLevelUI* self, std::string id, int index, CancellationToken cancel,
                              OutGameItemUI** slot) -> Task<> {
            *slot = co_await self->SetupItemTask(std::move(id), index, std::move(cancel));
        }(this, ids[i], i, token, &cards[i]));
    co_await WhenAll(std::move(building));
    if (token.IsCancelled()) {
        for (OutGameItemUI* card : cards)
            if (card)
                card->GetNode().Destroy();
        co_return;
    }
    for (OutGameItemUI* card : cards)
        if (card)
            m_itemList.emplace_back(card);
    for (Node* old : oldCards)
        old->Destroy();
    for (OutGameItemUI* card : cards)
        if (card) {
            // The cards joined the root in the order they were instantiated; moving each to the
            // end in turn restores the order of ids.
            card->GetNode().SetAsLastSibling();
            card->GetNode().SetActive(true);
        }
}

// The card comes back still hidden, or null if none was made. A cancelled set-up returns its card
// too, so that the caller can destroy it.
Task<OutGameItemUI*> SelectLevelUI::SetupItemTask(std::string id, [[maybe_unused]] int index, CancellationToken token) {
    Node* node = co_await Core::AssetLoadUtility::SafeInstantiateAsync(OutGameItemUI::k_address, m_levelItemRoot);
    if (!node)
        co_return nullptr;
    node->SetActive(false);
    auto* card = node->Get<OutGameItemUI>();
    co_await card->SetupTask(std::move(id), std::move(token));
    co_return card;
}

} // namespace Torv::App::Title::View
