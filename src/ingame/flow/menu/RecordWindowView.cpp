/*
 * Fills and runs a run's records window, from the tap on its HUD button to the moment play
 * resumes. The window's open task passes the shared test and pause, waits a frame, fills the stage
 * and run pages from PlayData, slides the window in and then waits for clicks until the close
 * button is chosen. Facility rows and item icons load concurrently, and their order is settled
 * apart from the loading. Each page task can be awaited by its caller, while button taps spawn
 * theirs on the component's lifetime. The slides ignore the time scale because the game stands
 * still meanwhile.
 */
#include "ingame/flow/menu/RecordWindowView.h"

#include "core/run/PlayData.h"
#include "core/settings/FacilitySetting.h"
#include "core/settings/ItemSetting.h"
#include "core/text/TextTable.h"
#include "engine/runtime/Palette.h"
#include "engine/scene/Ease.h"
#include "engine/scene/Tween.h"
#include "ingame/InGameLayout.h"
#include "ingame/board/rewards/ItemView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/cards/CardText.h"
#include "ingame/flow/FlowText.h"
#include "ingame/flow/hud/HudButtonGuard.h"
#include "ingame/flow/menu/RunState.h"
#include "ingame/flow/windows/FirstClick.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/audio/AudioManager.h"
#include "ui/input/SelectableExtensions.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {
namespace {

using Data::ResourceType;

// Gives the index under which the records keep a resource's amount.
constexpr int Kind(ResourceType type) {
    return static_cast<int>(type);
}

} // namespace

// Resource rows

void ResourceRecordView::ShowAs(ResourceFlow flow) {
    // The colours are read when a number is applied, so this has to run before SetResourceData;
    // numbers already shown keep their old colour. For uses the pair is swapped: a positive amount
    // reads red and a negative one green.
    const Color gain = Palette::Get(PaletteEntry::Green);
    const Color loss = Palette::Get(PaletteEntry::Red);
    m_positiveColor = flow == ResourceFlow::Gained ? gain : loss;
    m_negativeColor = flow == ResourceFlow::Gained ? loss : gain;
    m_defaultColor = Theme::k_softInk;
}

void ResourceRecordView::SetResourceData(int resource1, int resource2, int resource3) {
    ApplyText(m_resource1Text, resource1);
    ApplyText(m_resource2Text, resource2);
    ApplyText(m_resource3Text, resource3);
}

void ResourceRecordView::ApplyText(Label& label, int value) const {
    label.SetColor(value > 0 ? m_positiveColor : value < 0 ? m_negativeColor : m_defaultColor);
    // The sign is carried by the colour alone: -12 is written as "12". Widening before the
    // negation keeps the lowest int from overflowing.
    label.SetText(std::to_string(value < 0 ? -static_cast<long long>(value) : value));
}

// Facility rows

Task<> FacilityRecordElementView::SetupTask(Data::FacilityRecord data, CancellationToken) {
    const auto* row = Settings::FacilitySetting::Instance()->FindFacilityData(data.id);
    if (!row)
        throw std::runtime_error(fmt::format("There is no facility {}", data.id));
    // The callback owns copies of the id and the flag, so it does not depend on this task's data.
    // Level 1 shows the plain name; level 2 and above adds a plus and turns it yellow.
    m_parts.facilityNameText->SetText([id = row->ID, upgraded = data.level > 1] {
        const std::string name = TextTable::GetFacilityName(id);
        return upgraded ? CardText::Colored(PaletteEntry::Yellow, name + "+") : name;
    });
    m_parts.revenueText->SetValue(data.totalMoney);
    m_parts.workCountText->SetText(std::to_string(data.workCount));
    m_parts.enhanceValueText->SetValue(data.enhanceValue);
    // The number and its optional "None" sibling exclude each other: at 0 or below the number
    // hides and "None" shows.
    m_parts.enhanceValueText->GetNode().SetActive(data.enhanceValue > 0);
    if (Node* none = m_parts.enhanceValueText->GetNode().Parent()->Find("None"))
        none->SetActive(data.enhanceValue <= 0);
    m_parts.resourcesView->SetResourceData(data.totalResources(Kind(ResourceType::Food)),
                                           data.totalResources(Kind(ResourceType::Energy)),
                                           data.totalResources(Kind(ResourceType::Parts)));
    co_await Core::LoadSpriteTask(*m_parts.facilityIcon, Settings::FacilitySetting::GetSpriteAddress(*row));
}

// Stage page

void StageRecordView::Awake() {
    Core::OnLeftClickAsObservable(*m_parts.nextButton)
        .Subscribe([this](const PointerEvent&) { Page(1); })
        .AddTo(Life());
    Core::OnLeftClickAsObservable(*m_parts.prevButton)
        .Subscribe([this](const PointerEvent&) { Page(-1); })
        .AddTo(Life());
}

// Steps from the page begun last, even if its rows are still loading. The result may lie outside
// the list; UpdateViewTask drops it then.
void StageRecordView::Page(int step) {
    Life().Spawn(UpdateViewTask(m_currentIndex + step, Life().Token()));
}

// Rows of the previous page that are marked for destruction can still be among the children, so
// they are left out.
int StageRecordView::RowCount() const {
    const auto rows = m_parts.scrollRect->Content().Children();
    return static_cast<int>(std::ranges::count_if(rows, [](const Node* row) { return !row->IsDestroyPending(); }));
}

Task<> StageRecordView::SetupTask(const std::vector<std::shared_ptr<Data::StageRecordData>>* dataList,
                                  CancellationToken token) {
    // Only the pointer is kept, so the list must outlive its use here. Three records open at index
    // 2; an empty or null list gives -1, which leaves the page as it was.
    m_recordDataList = dataList;
    co_await UpdateViewTask(dataList ? static_cast<int>(dataList->size()) - 1 : -1, std::move(token));
}

Task<> StageRecordView::UpdateViewTask(int index, CancellationToken token) {
    // A tap that arrives before the last page has shown its buttons may point past either end.
    if (!m_recordDataList || index < 0 || index >= std::ssize(*m_recordDataList))
        co_return;
    // Only the newest page is built; an older one still loading its pictures stops where it is.
    m_pageLife.Renew();
    // Taken after the renewal, so it belongs to this page and not to the one just ended.
    const CancellationToken page = m_pageLife.Token();
    co_await UntilCancelled(page, BuildPage(index, std::move(token)));
}

Task<> StageRecordView::BuildPage(int index, CancellationToken token) {
    Node& list = m_parts.scrollRect->Content();
    list.DestroyChildren();
    // Set before the first wait, so a tap during loading counts from this page.
    m_currentIndex = index;
    m_parts.yearText->SetText([index] { return FormatText(TextTable::GetUIText("RecordRoundFormat"), index + 1); });

    const auto& record = *m_recordDataList->at(static_cast<std::size_t>(index));
    m_parts.targetAmountText->SetValue(record.targetAmount);
    m_parts.stageMoneyText->SetValue(record.stageMoney);
    m_parts.totalMoneyText->SetValue(record.totalMoney);
    // The dash replaces the number just set, so it has to come after SetValue.
    if (record.totalMoney == 0)
        m_parts.totalMoneyText->numberText().SetText("-");

    // Highest revenue first; equal revenues keep the list's order.
    std::vector<std::pair<const Data::FacilityRecord*, std::size_t>> rows;
    for (const auto& facility : record.faciityRecordList)
        if (facility)
            rows.emplace_back(facility.get(), rows.size());
    // The sort itself is not stable, so the saved position breaks ties: revenues 50, 80, 50 become
    // 80, the first 50, then the second 50.
    std::ranges::sort(rows, [](const auto& a, const auto& b) {
        return a.first->totalMoney != b.first->totalMoney ? a.first->totalMoney > b.first->totalMoney
                                                          : a.second < b.second;
    });

    std::vector<Task<>> setups;
    // Each row is made here, in sorted order; only its filling is left to the tasks, so a slow
    // picture cannot change the order.
    for (const auto& [facility, position] : rows)
        setups.push_back(m_parts.makeRow(list).SetupTask(*facility, token));
    co_await WhenAll(std::move(setups));

    ResetScrollBar();
    // Updated only once the rows are complete. Of three records, index 0 offers next alone, index
    // 1 both and index 2 previous alone.
    m_parts.nextButton->GetNode().SetActive(m_currentIndex < std::ssize(*m_recordDataList) - 1);
    m_parts.prevButton->GetNode().SetActive(m_currentIndex > 0);
}

void StageRecordView::ResetScrollBar() {
    m_parts.scrollRect->ScrollToStart();
}

// Run page

Task<> PlayRecordView::SetupTask(Data::PlayRecordData data, CancellationToken) {
    m_parts.totalMoneyText->SetValue(data.totalMoney);
    m_parts.totalWorkCountText->SetValue(data.totalWorkCount);
    m_parts.developmentLevelCountText->SetText(std::to_string(data.developmentLevel));
    m_parts.useResourcesView->SetResourceData(data.useResources.at(Kind(ResourceType::Food)),
                                              data.useResources.at(Kind(ResourceType::Energy)),
                                              data.useResources.at(Kind(ResourceType::Parts)));
    m_parts.getResourcesView->SetResourceData(data.getResources.at(Kind(ResourceType::Food)),
                                              data.getResources.at(Kind(ResourceType::Energy)),
                                              data.getResources.at(Kind(ResourceType::Parts)));
    m_parts.itemListRoot->DestroyChildren();
    // Sized in advance and never resized, because each task writes through a pointer to its own
    // slot.
    std::vector<std::pair<int, ItemView*>> icons(data.itemList.size(), {0, nullptr});
    std::vector<Task<>> building;
    // The lambda captures nothing: the coroutine outlives the lambda object, whereas parameters
    // are stored in its own frame.
    for (int i = 0; i < std::ssize(data.itemList); ++i)
        building.push_back(
            [](PlayRecordView* self, std::string id, int index, std::pair<int, ItemView*>* slot) -> Task<> {
                *slot = co_await self->CreateItemTask(std::move(id), index);
            }(this, data.itemList[static_cast<std::size_t>(i)], i, &icons[static_cast<std::size_t>(i)]));
    co_await WhenAll(std::move(building));
    // The icons stand in the order of the list, whichever was made first.
    std::ranges::sort(icons, {}, &std::pair<int, ItemView*>::first);
    for (const auto& [index, icon] : icons)
        if (icon)
            icon->GetNode().SetSiblingIndex(index);
}

// Hands the index back with the icon, so the caller can restore the order after loading. An
// unknown id throws; a template that yields no ItemView gives a null icon, which the caller skips.
Task<std::pair<int, ItemView*>> PlayRecordView::CreateItemTask(std::string id, int index) {
    const auto* row = Settings::ItemSetting::Instance()->FindItemData(id);
    if (!row)
        throw std::runtime_error(fmt::format("There is no item {}", id));
    Node* node = co_await Core::AssetLoadUtility::SafeInstantiateAsync(ItemView::k_template, m_parts.itemListRoot);
    auto* icon = node ? node->Get<ItemView>() : nullptr;
    if (icon)
        co_await icon->SetupTask(row, false);
    co_return std::pair{index, icon};
}

// The window

void RecordWindowView::Awake() {
    m_tileViewManager = &SceneView<TileViewManager>();
    m_parts.rootObject->SetActive(false);
    m_parts.windowObject->SetAnchoredPosition({0, k_hiddenY});
}

void RecordWindowView::Start() {
    // The guard uses the same test as OpenRunWindow and reads m_isOpen afresh on each call, so the
    // button's look matches what a tap would do.
    m_parts.openWindowButton->GetNode().Add<HudButtonGuard>(*m_parts.openWindowButton,
                                                            [this] { return CanOpenRunWindow(m_isOpen); });
    Core::OnLeftClickAsObservable(*m_parts.openWindowButton)
        .Subscribe([this](const PointerEvent&) { Life().Spawn(OpenWindowTask()); })
        .AddTo(Life());
}

void RecordWindowView::ShowPage(bool isStagePage) {
    m_parts.stageRecordView->GetNode().SetActive(isStagePage);
    m_parts.playRecordView->GetNode().SetActive(!isStagePage);
    for (auto [tab, isShown] :
         {std::pair{m_parts.stageRecordButton, isStagePage}, {m_parts.playRecordButton, !isStagePage}})
        if (tab)
            Theme::ChooseTab(*tab, isShown);
}

Task<> RecordWindowView::OpenWindowTask() {
    // Before the run is set up there are no records and the model's own pause is still to come.
    if (!OpenRunWindow(m_isOpen, *m_tileViewManager))
        co_return;
    const auto* playData = Data::PlayData::Instance();
    m_parts.rootObject->SetActive(true);
    if (auto* audio = AudioManager::TryInstance())
        audio->PlaySE(SEKey::Confirm);
    // The pages' number widgets render once when first shown; the pages are filled after that.
    co_await NextFrame();

    m_parts.stageRecordButton->GetNode().SetActive(true);
    ShowPage(true);
    const CancellationToken token = Life().Token();
    std::vector<Task<>> setups;
    // The stage page gets the address of the run's own list, while the run page gets its record by
    // value.
    setups.push_back(m_parts.stageRecordView->SetupTask(&playData->StageRecordList, token));
    setups.push_back(m_parts.playRecordView->SetupTask(playData->PlayRecordData, token));
    // Until both pages are filled the window stays parked at k_hiddenY, although its root is
    // already active.
    co_await WhenAll(std::move(setups));
    co_await ShowWindowTask();
    m_parts.stageRecordView->ResetScrollBar();

    while (true) {
        // The answer is the position in this list: 0 stage tab, 1 run tab, 2 close. Reordering the
        // buttons means changing the tests below.
        const int answer =
            co_await FirstClick({m_parts.stageRecordButton, m_parts.playRecordButton, m_parts.closeWindowButton});
        if (answer == 2)
            break;
        ShowPage(answer == 0);
    }
    // The pause and the open flag last until the slide has ended, so a tap on the HUD button
    // during it opens nothing.
    co_await CloseWindowTask();
    CloseRunWindow(m_isOpen, *m_tileViewManager);
}

Task<> RecordWindowView::ShowWindowTask() {
    // Unscaled because OpenRunWindow has put the time scale at 0, where a scaled tween would never
    // arrive.
    co_await Tweens::AnchoredY(*m_parts.windowObject, 0, 0.3f).SetEase(Ease::OutCubic).SetUnscaled();
}

Task<> RecordWindowView::CloseWindowTask() {
    co_await Tweens::AnchoredY(*m_parts.windowObject, k_hiddenY, 0.15f).SetEase(Ease::OutCubic).SetUnscaled();
    // Parks the window exactly where the next opening slide starts.
    m_parts.windowObject->SetAnchoredPosition({0, k_hiddenY});
    m_parts.rootObject->SetActive(false);
}

} // namespace Torv::App::InGame::View
