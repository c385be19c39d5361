#include "ingame/panels/draw/FacilitySelectView.h"
#include "engine/runtime/Runtime.h"

#include "ingame/InGameLayout.h"
#include "ingame/panels/draw/TokenSpending.h"
#include "ui/input/DoubleClickChecker.h"
#include "ui/input/SelectableExtensions.h"

namespace Torv::App::InGame::View {
namespace {

void Play(SEKey key) {
    if (auto* audio = AudioManager::TryInstance())
        audio->PlaySE(key);
}

} // namespace

float CardRowOffset(int slot, int count, float width) {
    return width * (static_cast<float>(slot) - static_cast<float>(count - 1) / 2);
}

void FacilitySelectView::Awake() {
    m_tokenView = FindTokenView();
    m_rewordEffectManager = FindRewordEffectManager();
    m_tileInfoPanelView = FindTileInfoPanelView();
    m_parts.showTileViewButton->OnClick()
        .Subscribe([this] {
            DoubleClickChecker::DisableDoubleClick();
            Play(SEKey::Confirm);
            m_parts.facilitySelectViewRoot->SetActive(false);
            m_parts.mapViewUI->Open();
        })
        .AddTo(m_disposables);
    m_parts.cancelButton->OnClick()
        .Subscribe([this] {
            DoubleClickChecker::EnableDoubleClick();
            Play(SEKey::BackButton);
            m_parts.facilitySelectViewRoot->SetActive(true);
            m_parts.mapViewUI->Close();
            ClosePanel(m_tileInfoPanelView);
        })
        .AddTo(m_disposables);
    Core::OnLeftClickAsObservable(*m_parts.enhanceCheckBox).Subscribe([this] { ToggleEnhance(); }).AddTo(m_disposables);
}

void FacilitySelectView::ToggleEnhance() {
    m_isEnhance = !m_isEnhance;
    m_parts.enhanceCheckMark->SetActive(m_isEnhance);
    for (FacilitySelectUI* card : m_facilitiySelectUIs)
        card->ChangeEnhance(m_isEnhance);
}

Task<> FacilitySelectView::SetupTask(Data::UpgradeFacilityArgs args, bool isShow, bool isRelottery, bool isReplace,
                                     std::function<void(int)> holdEvent) {
    if (args.IsFreeRelottery)
        m_parts.relotteryButtonView->SetFreeText();
    else
        m_parts.relotteryButtonView->SetCount(args.RelotteryTokenCount);
    m_parts.replaceButtonView->SetCount(args.ReplaceTokenCount);
    if (isRelottery && !args.PrevFreeRelottery)
        Life().Spawn(SpendTokenTask(m_rewordEffectManager, m_tokenView, Data::TokenType::FacilityRelottery));
    if (isReplace)
        Life().Spawn(SpendTokenTask(m_rewordEffectManager, m_tokenView, Data::TokenType::FacilityReplace));
    if (!isRelottery)
        m_parts.buttonUIGroup->SetActive(false);
    m_parts.facilitySelectViewRoot->SetActive(true);

    if (isShow) {
        for (FacilitySelectUI* card : m_facilitiySelectUIs)
            card->GetNode().Destroy();
        m_facilitiySelectUIs.clear();
        m_isEnhance = false;
        m_parts.enhanceCheckMark->SetActive(false);

        // A card answers with its own entry's index, whatever comes before it. Entries without a card (empty, or
        // without master data) leave no gap in the row.
        std::vector<std::pair<int, const FacilityRow*>> shown;
        for (int index = 0; index < std::ssize(args.FacilityDataList); ++index) {
            const auto& entry = args.FacilityDataList[index];
            if (!entry)
                continue;
            const auto* row = FacilitySetting::Instance()->FindFacilityData(entry->ID);
            if (!row) {
                Log::Error("{}の施設データがありません。", entry->ID);
                continue;
            }
            shown.emplace_back(index, row);
        }
        std::vector<Task<>> setups;
        for (int slot = 0; slot < std::ssize(shown); ++slot) {
            const auto [index, row] = shown[slot];
            const auto& entry = *args.FacilityDataList[index];
            FacilitySelectUI& card = AddFacilitySelectUI(*m_parts.facilitySelectUIGroup);
            Node& node = card.GetNode();
            const float width = node.Size().x + 50;
            node.SetAnchoredPosition(node.AnchoredPosition() + Vec2{CardRowOffset(slot, std::ssize(shown), width), 0});
            setups.push_back(card.SetupTask(entry.ID, index, entry.IsHold, row->Rarity < 3));
            m_facilitiySelectUIs.push_back(&card);
        }
        co_await WhenAll(std::move(setups));

        std::vector<Task<>> slides;
        for (FacilitySelectUI* card : m_facilitiySelectUIs) {
            card->HoldFacilityAsObservable().Subscribe(holdEvent).AddTo(card->Life());
            slides.push_back(card->ShowTask());
            co_await DelayUnscaled(0.2f);
        }
        co_await WhenAll(std::move(slides));
    }
    m_parts.buttonUIGroup->SetActive(true);
}

Task<int> FacilitySelectView::SelectFacilityAsync() {
    DoubleClickChecker::EnableDoubleClick();
    const ScopeGuard confirmation([] { DoubleClickChecker::DisableDoubleClick(); });
    const TaskCompletion<int> answer;
    SubscriptionBag listening;
    for (FacilitySelectUI* card : m_facilitiySelectUIs)
        listening.Add(card->SelectAsObservable().Subscribe([answer](int index) { answer.SetResult(index); }));
    listening.Add(m_parts.skipButton->OnClick().Subscribe([answer] { answer.SetResult(k_skip); }));
    listening.Add(m_parts.relotteryButtonView->OnClickButtonAsObservable().Subscribe(
        [answer] { answer.SetResult(k_relottery); }));
    listening.Add(
        m_parts.replaceButtonView->OnClickButtonAsObservable().Subscribe([answer] { answer.SetResult(k_replace); }));
    const int result = co_await answer;
    listening.Clear();
    Play(SEKey::Confirm);
    if (result != k_relottery)
        m_parts.facilitySelectViewRoot->SetActive(false);
    co_return result;
}

void FacilitySelectView::SetHold(int index, bool isHold) {
    for (FacilitySelectUI* card : m_facilitiySelectUIs)
        if (card->Index() == index)
            card->SetHold(isHold);
}

} // namespace Torv::App::InGame::View
