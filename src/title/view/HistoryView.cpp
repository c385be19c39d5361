/*
 * Shows the saved play history as a list of rows with one run's details beside it. ShowHistoryTask
 * drives the window: it has the rows built from the history in UserData, fills the details for the
 * selected row, slides the window in, then waits in a loop for a click on either a row or the
 * close button. Rows hold pointers to the history entries instead of copies, so the favourite
 * button in the details changes the stored entry itself. Rows and item icons are built
 * concurrently and put in order afterwards, so the code after each wait must not assume an order
 * of completion.
 */
#include "title/view/HistoryView.h"

#include "core/common/BigIntegerExtensions.h"
#include "core/run/ResourceType.h"
#include "core/save/ScreenShotUtility.h"
#include "core/save/UserData.h"
#include "core/settings/ItemSetting.h"
#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "engine/scene/Tween.h"
#include "ingame/board/rewards/ItemView.h"
#include "ingame/flow/FlowText.h"
#include "title/view/TitleWidgets.h"
#include "ui/assets/AssetLoadUtility.h"

namespace Torv::App::Title::View {
namespace {

using namespace Theme;
using InGame::Data::ResourceType;

/// Food, energy and parts, in this order, from a record indexed by resource type; a count the record lacks is 0.
void ShowResources(InGame::View::ResourceRecordView& view, const std::vector<int>& counts) {
    const auto count = [&counts](ResourceType type) {
        const auto index = static_cast<std::size_t>(type);
        return index < counts.size() ? counts[index] : 0;
    };
    view.SetResourceData(count(ResourceType::Food), count(ResourceType::Energy), count(ResourceType::Parts));
}

std::optional<Sprite> ScreenShotSprite(const std::string& timeStamp) {
    const auto picture = ScreenShotUtility::LoadScreenShot(timeStamp);
    if (!picture || picture->Width <= 0 || picture->Height <= 0)
        return std::nullopt;
    // The picture holds colour only, so each pixel is widened with an alpha of 255, fully opaque.
    // Pixel i starts at byte i * Channels, which needs the bitmap and the picture to have the same
    // size.
    Bitmap bitmap(picture->Width, picture->Height);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        const std::uint8_t* rgb = &picture->Pixels[i * RgbImage::Channels];
        bitmap.pixels[i] = {rgb[0], rgb[1], rgb[2], 255};
    }
    return Sprite::From(std::move(bitmap), 1);
}

// The tasks given to WhenAny carry no result, so the row comes back through the pointer. It is
// written only once a click arrives, and the target has to live as long as this task does.
Task<> NextRowClick(Stream<HistoryItemUI*> clicks, HistoryItemUI** clicked) {
    *clicked = co_await clicks.First();
}

} // namespace

std::string HistoryTitle(const PlayRecordHistoryData& data) {
    // The brackets and the colon follow the language: full width in Japanese and Chinese.
    return InGame::View::FormatText(
        TextTable::GetUIText("HistoryTitleFormat"), TextUtility::LevelName(data.levelID, data.townID),
        TextTable::GetUIText(data.townID), TextTable::GetUIText(data.isClear ? "HistorySuccess" : "HistoryFailed"));
}

std::string HistoryDate(const std::string& timeStamp) {
    // Only the length and the digits are checked, not the calendar. "20240131093005" becomes
    // "2024/01/31 09:30:05", while a month of 13 would pass unchanged.
    if (timeStamp.size() != 14 || !std::ranges::all_of(timeStamp, [](char c) { return c >= '0' && c <= '9'; }))
        return timeStamp;
    const auto part = [&](std::size_t from, std::size_t count) {
        return std::string_view(timeStamp).substr(from, count);
    };
    return fmt::format("{}/{}/{} {}:{}:{}", part(0, 4), part(4, 2), part(6, 2), part(8, 2), part(10, 2), part(12, 2));
}

namespace {

/// The title, again in the selected locale whenever it changes.
LiveText LiveTitle(const PlayRecordHistoryData& data) {
    // Copies just the fields HistoryTitle reads. The closure then owns its data and can be
    // evaluated again later without reaching back to the entry.
    PlayRecordHistoryData names;
    names.levelID = data.levelID;
    names.townID = data.townID;
    names.isClear = data.isClear;
    return [names = std::move(names)] { return HistoryTitle(names); };
}

} // namespace

// A row

void HistoryItemUI::Setup(PlayRecordHistoryData& data) {
    m_titleText->SetText(LiveTitle(data));
    m_dateText->SetText(HistoryDate(data.timeStamp));
    m_scoreText->SetText(Core::ToCustomString(data.totalMoney, 2));
    m_favIcon->SetActive(data.isFav);
    // A pointer, not a copy: a later change of the favourite flag through it lands in the history
    // entry itself.
    Data = &data;
}

// The details

Task<> HistoryDescription::SetupTask(HistoryItemUI* historyUI) {
    // Without a row, or with a row that Setup has not filled, the details stay as they were.
    if (!historyUI || !historyUI->Data)
        co_return;
    // The button follows the row at once, so a quick change of row never leaves it on the previous run.
    m_dispose.Dispose();
    // The button holds a handle to the row and looks it up at each click, so a click after the row
    // is gone does nothing.
    m_dispose = m_favButton->OnClick().Subscribe([this, row = Handle<HistoryItemUI>(historyUI)] {
        if (HistoryItemUI* shown = row.Get())
            OnClickFavButton(shown);
    });
    // Set before the first wait, so that a call still building icons can tell that a later one has
    // taken over.
    m_shown = historyUI;
    const PlayRecordHistoryData& data = *historyUI->Data;
    m_titleText->SetText(LiveTitle(data));
    m_dateText->SetText(HistoryDate(data.timeStamp));
    m_scoreText->SetText(Core::ToCustomString(data.totalMoney, 2));
    m_favIcon->SetActive(data.isFav);
    const auto screenShot = ScreenShotSprite(data.timeStamp);
    // Without a usable picture an empty sprite replaces the one from the previous run, and the
    // placeholder node shows in its place.
    m_ssImage->SetSprite(screenShot.value_or(Sprite{}));
    m_ssImage->GetNode().SetActive(screenShot.has_value());
    m_noImage->SetActive(!screenShot.has_value());
    // In the short form beside the score when the player chose short numbers, else every digit.
    m_totalMoneyText->SetText(UserData::Instance()->UseCustomNumberTextRp.Value()
                                  ? Core::ToCustomString(data.totalMoney, 2)
                                  : data.totalMoney.str());
    m_totalWorkCountText->SetText(std::to_string(data.totalWorkCount));
    m_developmentLevelCountText->SetText(std::to_string(data.developmentLevel));
    ShowResources(*m_useResourcesView, data.useResources);
    ShowResources(*m_getResourcesView, data.getResources);

    m_itemListRoot->DestroyChildren();
    const std::vector<std::string> items = data.itemList;
    m_itemsCaption->SetActive(!items.empty());
    // One slot per item, sized before any task starts: the tasks write through pointers into this
    // vector, so it must not grow while they run.
    std::vector<Node*> icons(items.size(), nullptr);
    std::vector<Task<>> building;
    // The lambda captures nothing and takes everything as parameters, which are kept in the
    // coroutine's own frame. Captures would belong to the temporary closure and be gone once this
    // statement ends, while the task may still be waiting.
    for (int i = 0; i < std::ssize(items); ++i)
        building.push_back([](HistoryDescription* self, std::string id, int index, Node** slot) -> Task<> {
            *slot = co_await self->CreateItemTask(std::move(id), index);
        }(this, items[i], i, &icons[i]));
    co_await WhenAll(std::move(building));
    // Another row was chosen during the wait. That call has cleared the icon list, so the nodes
    // collected here may no longer exist and must not be touched.
    if (m_shown.Get() != historyUI)
        co_return;
    // Icons finish loading in no fixed order, so their places are set from the item list. Missing
    // ones leave no gap: with the second of three items unknown, the first and third get positions
    // 0 and 1.
    int position = 0;
    for (Node* icon : icons)
        if (icon)
            icon->SetSiblingIndex(position++);
}

// Gives null for an unknown item id or a failed instantiation, so one bad item does not stop the
// others.
Task<Node*> HistoryDescription::CreateItemTask(std::string id, [[maybe_unused]] int index) {
    const auto* item = Settings::ItemSetting::Instance()->FindItemData(id);
    if (!item) {
        Log::Warning("アイテム{0}が見つかりませんでした", id);
        co_return nullptr;
    }
    Node* node = co_await Core::AssetLoadUtility::SafeInstantiateAsync(ItemView::k_template, m_itemListRoot);
    auto* icon = node ? node->Get<ItemView>() : nullptr;
    if (!icon)
        co_return nullptr;
    co_await icon->SetupTask(item, false);
    co_return node;
}

// Relies on Data being set, which SetupTask checks before it subscribes the button. The flag is
// flipped in the history entry, then both icons follow it, the one in the details and the one in
// the list.
void HistoryDescription::OnClickFavButton(HistoryItemUI* historyUI) {
    PlayRecordHistoryData& data = *historyUI->Data;
    data.isFav = !data.isFav;
    m_favIcon->SetActive(data.isFav);
    historyUI->m_favIcon->SetActive(data.isFav);
    // Saved at once: the window may never close, when the game does first.
    UserData::Instance()->SaveRecordHistory();
}

// The window

Task<std::pair<int, HistoryItemUI*>> HistoryView::SetupHistoryItem(PlayRecordHistoryData* item, int index) {
    Node* node = co_await Core::AssetLoadUtility::SafeInstantiateAsync(m_historyItemUIAsset, m_contentRoot);
    auto* row = node ? node->Get<HistoryItemUI>() : nullptr;
    // A row that could not be built stays out of m_itemList, but its index is still returned, so
    // sorting by index holds.
    if (row) {
        row->Setup(*item);
        m_itemList.push_back(row);
    }
    co_return std::pair{index, row};
}

Task<> HistoryView::SetupHistoryTask() {
    m_contentRoot->DestroyChildren();
    // These pointers refer to the rows just destroyed, so they go before new ones are added.
    m_itemList.clear();
    auto& history = UserData::Instance()->HistoryDataList;
    std::vector<std::pair<int, HistoryItemUI*>> rows(history.size(), {0, nullptr});
    std::vector<Task<>> building;
    // Each row keeps the address of its entry, so the history must not move its entries while the
    // rows are in use.
    for (int i = 0; i < std::ssize(history); ++i)
        building.push_back([](HistoryView* self, PlayRecordHistoryData* entry, int index,
                              std::pair<int, HistoryItemUI*>* slot) -> Task<> {
            *slot = co_await self->SetupHistoryItem(entry, index);
        }(this, &history[i], i, &rows[i]));
    co_await WhenAll(std::move(building));
    std::ranges::sort(rows, {}, &std::pair<int, HistoryItemUI*>::first);
    // Each row in turn is moved to the front, which reverses the order: entries 0, 1, 2 end up as
    // 2, 1, 0 from the top.
    for (const auto& [index, row] : rows)
        if (row)
            row->GetNode().SetAsFirstSibling();
}

Task<> HistoryView::ShowHistoryTask() {
    if (m_isOpen)
        co_return;
    // Set before the first wait, so a second call made while the rows are loading already returns.
    m_isOpen = true;
    m_root->SetActive(true);
    co_await SetupHistoryTask();
    m_emptyText->SetActive(m_itemList.empty());
    m_currentItem = m_itemList.empty() ? nullptr : m_itemList.back();
    if (m_currentItem) {
        m_currentItem->SetSelected(true);
        co_await m_historyDescription->SetupTask(m_currentItem);
        // Shown only after its content is complete, so an unfilled panel does not appear.
        m_historyDescription->GetNode().SetActive(true);
    }
    m_scrollRect->ScrollToStart();
    m_windowRoot->SetActive(true);
    co_await Tweens::AnchoredY(*m_windowRoot, 0, 0.3f).SetEase(Ease::OutCirc);

    // One click at a time: while the details of a run are being built, the window takes no other click.
    Stream<HistoryItemUI*> rowClicks;
    for (HistoryItemUI* row : m_itemList)
        rowClicks = rowClicks.Merge(row->OnClickButton());
    for (;;) {
        HistoryItemUI* clicked = nullptr;
        std::vector<Task<>> choices;
        // The close button has to stay first in the list: the index 0 from WhenAny is what ends
        // the loop.
        choices.push_back(AsTask(m_closeButton->OnClick().First()));
        choices.push_back(NextRowClick(rowClicks, &clicked));
        if (co_await WhenAny(std::move(choices)) == 0)
            break;
        // A click on the row already shown plays no sound and rebuilds nothing.
        if (clicked == m_currentItem)
            continue;
        AudioManager::Instance()->DontDestroyPlaySE(SEKey::ButtonSelect, true);
        if (m_currentItem)
            m_currentItem->SetSelected(false);
        clicked->SetSelected(true);
        co_await m_historyDescription->SetupTask(clicked);
        m_currentItem = clicked;
    }

    // The nodes are switched off after the slide, otherwise it would not be seen. The open flag
    // falls last, so the window cannot be reopened halfway through.
    co_await Tweens::AnchoredY(*m_windowRoot, -1100, 0.3f).SetEase(Ease::OutCirc);
    m_windowRoot->SetActive(false);
    m_root->SetActive(false);
    m_historyDescription->GetNode().SetActive(false);
    m_isOpen = false;
}

} // namespace Torv::App::Title::View
