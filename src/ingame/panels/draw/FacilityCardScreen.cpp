/*
 * Deals a row of facility cards and waits for the player's first answer to it. BuildCardsTask
 * replaces the previous cards, fills the new ones and slides them in; FirstAnswerTask then listens
 * to those same cards and to the buttons its caller passes. Both work on m_facilitiySelectUIs, so
 * the wait has to start after the deal or it would listen to the wrong cards. Awake wires the look
 * over the board and the level preview, which run beside that flow.
 */
#include "ingame/panels/draw/FacilityCardScreen.h"
#include "engine/runtime/Runtime.h"

#include "core/settings/FacilitySetting.h"
#include "ingame/panels/draw/TokenSpending.h"
#include "ui/input/DoubleClickChecker.h"
#include "ui/input/SelectableExtensions.h"

namespace Torv::App::InGame::View {
// Centres the row on zero. With cards 470 apart, three slots give -470, 0 and 470, and two give
// -235 and 235.
float CardRowOffset(int slot, int count, float width) {
    return width * (static_cast<float>(slot) - static_cast<float>(count - 1) / 2);
}

void FacilityCardScreen::Awake() {
    m_tokenView = FindTokenView();
    m_rewordEffectManager = FindRewordEffectManager();
    // A look over the board withdraws the confirmation that the cards asked for, and the way back gives it again.
    m_screen.showTileViewButton->OnClick()
        .Subscribe([this] {
            DoubleClickChecker::DisableDoubleClick();
            AudioManager::TryPlaySE(SEKey::Confirm);
            m_screen.facilitySelectViewRoot->SetActive(false);
            OnPeekOpened();
            m_screen.mapViewUI->Open();
        })
        .AddTo(m_disposables);
    m_screen.cancelButton->OnClick()
        .Subscribe([this] {
            DoubleClickChecker::EnableDoubleClick();
            AudioManager::TryPlaySE(SEKey::BackButton);
            // The root is active again before OnPeekClosed runs, so an override can rely on the
            // cards being back.
            m_screen.facilitySelectViewRoot->SetActive(true);
            m_screen.mapViewUI->Close();
            OnPeekClosed();
        })
        .AddTo(m_disposables);
    Core::OnLeftClickAsObservable(*m_screen.enhanceCheckBox)
        .Subscribe([this] { ToggleEnhance(); })
        .AddTo(m_disposables);
}

void FacilityCardScreen::ToggleEnhance() {
    m_isEnhance = !m_isEnhance;
    m_screen.enhanceCheckMark->SetActive(m_isEnhance);
    for (FacilitySelectUI* card : m_facilitiySelectUIs)
        card->ChangeEnhance(m_isEnhance);
}

void FacilityCardScreen::ShowSpentToken(Data::TokenType type) {
    // Spawned on this component's life instead of awaited, so the caller goes on while the token
    // is shown.
    Life().Spawn(SpendTokenTask(m_rewordEffectManager, m_tokenView, type));
}

void FacilityCardScreen::ShowReplaceTokens(const Data::UpgradeFacilityArgs& args, bool isReplace) {
    m_screen.replaceButtonView->SetCount(args.ReplaceTokenCount);
    if (isReplace)
        ShowSpentToken(Data::TokenType::FacilityReplace);
}

Task<> FacilityCardScreen::BuildCardsTask(Data::UpgradeFacilityArgs args, CardRow row) {
    for (FacilitySelectUI* card : m_facilitiySelectUIs)
        card->GetNode().Destroy();
    // The list holds plain pointers, so it is emptied together with the nodes; ToggleEnhance would
    // otherwise reach destroyed cards.
    m_facilitiySelectUIs.clear();
    // New cards are filled at level 1, so the preview and its mark go back to off with them.
    m_isEnhance = false;
    m_screen.enhanceCheckMark->SetActive(false);

    // A card answers with its own entry's index, whatever comes before it. Entries without a card (empty, or
    // without master data) leave no gap in the row.
    std::vector<std::pair<int, const FacilityRow*>> shown;
    // With entries A, empty, C the list becomes (0, A), (2, C): C stands in slot 1 but still
    // answers 2.
    for (int index = 0; index < std::ssize(args.FacilityDataList); ++index) {
        const auto& entry = args.FacilityDataList[index];
        if (!entry)
            continue;
        const auto* data = FacilitySetting::Instance()->FindFacilityData(entry->ID);
        if (!data) {
            Log::Error("{}の施設データがありません。", entry->ID);
            continue;
        }
        shown.emplace_back(index, data);
    }
    std::vector<Task<>> setups;
    for (int slot = 0; slot < std::ssize(shown); ++slot) {
        const auto [index, data] = shown[slot];
        const auto& entry = *args.FacilityDataList[index];
        FacilitySelectUI& card = AddFacilitySelectUI(*m_screen.facilitySelectUIGroup);
        Node& node = card.GetNode();
        const float width = node.Size().x + row.gap;
        node.SetAnchoredPosition(node.AnchoredPosition() + Vec2{CardRowOffset(slot, std::ssize(shown), width), 0});
        // A card without the hold mark is also set up as not held, whatever its entry says.
        const bool isShowHold = row.holdEvent && data->Rarity < 3;
        setups.push_back(card.SetupTask(entry.ID, index, isShowHold && entry.IsHold, isShowHold));
        m_facilitiySelectUIs.push_back(&card);
    }
    // Every card is filled before the first one moves, so none slides in half built.
    co_await WhenAll(std::move(setups));

    std::vector<Task<>> slides;
    for (FacilitySelectUI* card : m_facilitiySelectUIs) {
        if (row.holdEvent)
            card->HoldFacilityAsObservable().Subscribe(row.holdEvent).AddTo(card->Life());
        slides.push_back(card->ShowTask());
        // Staggers the starts by 0.2 seconds, while each slide runs on; the wait below covers
        // those still moving.
        co_await DelayUnscaled(0.2f);
    }
    co_await WhenAll(std::move(slides));
}

// Card answers are entry indices from 0 up, so the codes passed with the buttons must lie outside
// that range, as negative numbers do.
Task<int> FacilityCardScreen::FirstAnswerTask(std::vector<std::pair<Stream<>, int>> buttons) {
    const TaskCompletion<int> answer;
    SubscriptionBag listening;
    for (FacilitySelectUI* card : m_facilitiySelectUIs)
        listening.Add(card->SelectAsObservable().Subscribe([answer](int index) { answer.SetResult(index); }));
    for (auto& [clicks, code] : buttons)
        listening.Add(clicks.Subscribe([answer, code] { answer.SetResult(code); }));
    const int result = co_await answer;
    // Drops the card and button subscriptions as soon as an answer is in, so later clicks no
    // longer reach this wait.
    listening.Clear();
    AudioManager::TryPlaySE(SEKey::Confirm);
    co_return result;
}

} // namespace Torv::App::InGame::View
