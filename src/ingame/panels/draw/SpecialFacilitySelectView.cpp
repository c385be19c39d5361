#include "ingame/panels/draw/SpecialFacilitySelectView.h"
#include "engine/runtime/Runtime.h"

#include "ingame/panels/draw/FacilitySelectView.h"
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

void SpecialFacilitySelectView::Awake() {
    m_tokenView = FindTokenView();
    m_rewordEffectManager = FindRewordEffectManager();
    m_parts.showTileViewButton->OnClick()
        .Subscribe([this] {
            Play(SEKey::Confirm);
            m_parts.facilitySelectViewRoot->SetActive(false);
            DoubleClickChecker::DisableDoubleClick();
            DoubleClickChecker::SetSelectObject(nullptr);
            m_parts.mapViewUI->Open();
        })
        .AddTo(m_disposables);
    m_parts.cancelButton->OnClick()
        .Subscribe([this] {
            Play(SEKey::BackButton);
            m_parts.facilitySelectViewRoot->SetActive(true);
            DoubleClickChecker::EnableDoubleClick();
            m_parts.mapViewUI->Close();
        })
        .AddTo(m_disposables);
    Core::OnLeftClickAsObservable(*m_parts.enhanceCheckBox)
        .Subscribe([this] {
            m_isEnhance = !m_isEnhance;
            m_parts.enhanceCheckMark->SetActive(m_isEnhance);
            for (FacilitySelectUI* card : m_facilitiySelectUIs)
                card->ChangeEnhance(m_isEnhance);
        })
        .AddTo(m_disposables);
}

Task<> SpecialFacilitySelectView::SetupTask(Data::UpgradeFacilityArgs args, bool isShow, bool isReplace) {
    m_parts.replaceButtonView->SetCount(args.ReplaceTokenCount);
    if (isReplace)
        Life().Spawn(SpendTokenTask(m_rewordEffectManager, m_tokenView, Data::TokenType::FacilityReplace));
    m_parts.facilitySelectViewRoot->SetActive(true);
    if (isShow) {
        m_parts.buttonUIGroup->SetActive(false);
        for (FacilitySelectUI* card : m_facilitiySelectUIs)
            card->GetNode().Destroy();
        m_facilitiySelectUIs.clear();
        m_isEnhance = false;
        m_parts.enhanceCheckMark->SetActive(false);

        std::vector<int> shown;
        for (int index = 0; index < std::ssize(args.FacilityDataList); ++index)
            if (args.FacilityDataList[index])
                shown.push_back(index);
        std::vector<Task<>> setups;
        for (int slot = 0; slot < std::ssize(shown); ++slot) {
            const int index = shown[slot];
            FacilitySelectUI& card = AddFacilitySelectUI(*m_parts.facilitySelectUIGroup);
            Node& node = card.GetNode();
            const float width = node.Size().x + 60;
            node.SetAnchoredPosition(node.AnchoredPosition() + Vec2{CardRowOffset(slot, std::ssize(shown), width), 0});
            // A card answers with its own entry's index.
            setups.push_back(card.SetupTask(args.FacilityDataList[index]->ID, index, false, false));
            m_facilitiySelectUIs.push_back(&card);
        }
        co_await WhenAll(std::move(setups));
        std::vector<Task<>> slides;
        for (FacilitySelectUI* card : m_facilitiySelectUIs) {
            slides.push_back(card->ShowTask());
            co_await DelayUnscaled(0.2f);
        }
        co_await WhenAll(std::move(slides));
    }
    m_parts.buttonUIGroup->SetActive(true);
}

Task<int> SpecialFacilitySelectView::SelectFacilityTask() {
    const TaskCompletion<int> answer;
    SubscriptionBag listening;
    for (FacilitySelectUI* card : m_facilitiySelectUIs)
        listening.Add(card->SelectAsObservable().Subscribe([answer](int index) { answer.SetResult(index); }));
    listening.Add(m_parts.skipButton->OnClick().Subscribe([answer] { answer.SetResult(k_skip); }));
    listening.Add(
        m_parts.replaceButtonView->OnClickButtonAsObservable().Subscribe([answer] { answer.SetResult(k_replace); }));
    const int result = co_await answer;
    listening.Clear();
    Play(SEKey::Confirm);
    m_parts.facilitySelectViewRoot->SetActive(false);
    co_return result;
}

} // namespace Torv::App::InGame::View
