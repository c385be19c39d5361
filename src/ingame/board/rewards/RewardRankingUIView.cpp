/*
 * Keeps a ranked list of facility rows, one entry per tile, and animates the rows in, out and
 * between ranks. Adding a row only builds it and leaves it hidden; an update stores the new total
 * in the row, and `_UpdateListTask` then sorts by those totals and tells the rows to slide in,
 * move or leave. The slide in x, the slide in y, the fade and the pulse have separate tweens, so
 * they can overlap on one row. Row animations are spawned on the row's `Life` and re-layouts on
 * the panel's, so the public calls do not wait for them.
 */
#include "ingame/board/rewards/RewardRankingUIView.h"

#include "core/settings/FacilitySetting.h"
#include "core/text/TextTable.h"
#include "engine/scene/AssetCatalogue.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/input/SelectableExtensions.h"

#include <algorithm>
#include <numeric>

namespace Torv::App::InGame::View {

// A row

RewardRankingElementView::RewardRankingElementView(Image& facilityIcon, Label& facilityNameText, Label& revenueText)
    : m_facilityIcon(facilityIcon), m_facilityNameText(facilityNameText) {
    m_revenueLabel = &revenueText;
}

// The resting x is read from the node here, so this has to run before `SetupTask` moves the row
// aside; otherwise the row would come to rest at the shifted place.
void RewardRankingElementView::Awake() {
    m_revenueText = &GetNode().Add<CustomNumberTextUI>(*m_revenueLabel);
    m_revenueText->SetPrefix("<sprite name=\"Coin\"> ");
    m_basePosX = GetNode().AnchoredPosition().x;
}

// Starts the row one width to the right, from where its first `AppearTask` slides it in. For an ID
// that the settings do not know, the name is looked up by that raw ID and no picture is loaded.
Task<> RewardRankingElementView::SetupTask(Data::RewardRankingFacilityData data) {
    Node& node = GetNode();
    node.SetAnchoredPosition({node.AnchoredPosition().x + node.Size().x, node.AnchoredPosition().y});
    m_facilityData = std::move(data);
    const Settings::FacilitySetting* facilities = Settings::FacilitySetting::Instance();
    const auto* row = facilities ? facilities->FindFacilityData(m_facilityData.FacilityID) : nullptr;
    m_facilityNameText.SetText(
        TextTable::Follow(TextTable::GetFacilityName, row ? row->ID : m_facilityData.FacilityID));
    // A row made while the run's scene is being left never wakes, and has no number to show.
    if (m_revenueText)
        m_revenueText->SetValue(m_facilityData.TotalReward);
    if (row)
        co_await Core::LoadSpriteTask(m_facilityIcon, Settings::FacilitySetting::GetSpriteAddress(*row));
}

Task<> RewardRankingElementView::AppearTask() {
    m_appearTweener.Kill();
    // Set before the wait, so that a re-layout during the slide already treats the row as shown
    // and moves it instead of placing it afresh.
    m_isAppear = true;
    GetNode().SetActive(true);
    Fade(1);
    m_appearTweener =
        Tweens::AnchoredX(GetNode(), m_basePosX, m_animationDuration).SetEase(Ease::OutCubic).SetUnscaled();
    co_await m_appearTweener;
}

Task<> RewardRankingElementView::DisappearTask(float fadeSeconds) {
    m_appearTweener.Kill();
    m_isAppear = false;
    Fade(0, fadeSeconds);
    m_appearTweener = Tweens::AnchoredX(GetNode(), m_basePosX + GetNode().Size().x, m_animationDuration)
                          .SetEase(Ease::OutCubic)
                          .SetUnscaled();
    co_await m_appearTweener;
    GetNode().SetActive(false);
}

// A negative length means 60% of the slide: with the default 0.5 s the fade takes 0.3 s and is
// over before the slide ends.
void RewardRankingElementView::Fade(float to, float seconds) {
    m_fadeTweener.Kill();
    m_fadeTweener = Tweens::Opacity(GetNode(), to, seconds < 0 ? m_animationDuration * 0.6f : seconds).SetUnscaled();
}

Task<> RewardRankingElementView::RemoveRewardTask() {
    m_appearTweener.Kill();
    Fade(0);
    Node& node = GetNode();
    // The goal is counted from where the row stands now, not from its resting x, so a row caught
    // in mid-slide still travels a full width.
    m_appearTweener = Tweens::AnchoredX(node, node.AnchoredPosition().x + node.Size().x, m_animationDuration)
                          .SetEase(Ease::OutCubic)
                          .SetUnscaled();
    co_await m_appearTweener;
    // This ends the row that runs the task, so nothing after it may touch a member.
    GetNode().Destroy();
}

Task<> RewardRankingElementView::UpdateRewardTask(BigInteger changeReward, BigInteger totalReward) {
    // A pulse still running is finished first; the new one would otherwise take a half-stretched
    // width as its start and return to that.
    m_updateRewardTweener.Complete();
    // A first reward, such as 50 of a total of 50, gives no pulse; 20 more, for a total of 70,
    // does.
    if (changeReward != totalReward) {
        Node& node = GetNode();
        m_updateRewardTweener = Tweens::Custom(*this, 0.15f,
                                               [&node, from = std::optional<float>()](float amount) mutable {
                                                   // The starting width is read at the tween's first
                                                   // step and kept, as later steps see a width that the
                                                   // pulse itself has changed.
                                                   from = from.value_or(node.Scale().x);
                                                   node.SetScale({std::lerp(*from, 1.15f, amount), node.Scale().y});
                                               })
                                    .SetLoops(2, LoopType::Yoyo)
                                    .SetEase(Ease::InOutCubic)
                                    .SetUnscaled();
    }
    // `_UpdateListTask` sorts by this stored total, so it must be set before the list is laid out
    // again.
    m_facilityData.TotalReward = totalReward;
    if (m_revenueText)
        m_revenueText->SetValue(totalReward);
    co_return;
}

Task<> RewardRankingElementView::UpdateRankingTask(float pos) {
    // A slide still heading for an older place would pull the row back there and onto its neighbour.
    m_rankTweener.Kill();
    m_rankTweener = Tweens::AnchoredY(GetNode(), pos, m_animationDuration).SetEase(Ease::OutCubic).SetUnscaled();
    co_await m_rankTweener;
}

void RewardRankingElementView::PlaceAt(float pos) {
    m_rankTweener.Kill();
    GetNode().SetAnchoredPosition({GetNode().AnchoredPosition().x, pos});
}

Stream<Vec2Int> RewardRankingElementView::onClickAsObservable() {
    // The tile is read from the row's data at each click, so it need not be known when the
    // subscription is made.
    return Core::OnLeftClickAsObservable(GetNode()).Select([this] { return m_facilityData.TileIndex; });
}

// The panel

std::vector<RewardRankingElementView*> RewardRankingUIView::Rows() const {
    std::vector<RewardRankingElementView*> rows;
    for (const auto& entry : m_rankingDicitionary) {
        if (entry.row)
            rows.push_back(entry.row.Get());
    }
    return rows;
}

// Null for a tile without an entry; callers must check.
RewardRankingElementView* RewardRankingUIView::Row(Vec2Int tile) const {
    const auto found = std::ranges::find(m_rankingDicitionary, tile, &Entry::tile);
    return found == m_rankingDicitionary.end() ? nullptr : found->row.Get();
}

Task<> RewardRankingUIView::AddRewardRanking(Data::AddRewardRankingArgs args) {
    Node* node = AssetCatalogue::Instance().HasTemplate(k_elementTemplate)
                     ? AssetCatalogue::Instance().Instantiate(k_elementTemplate, &m_rankingList)
                     : nullptr;
    RewardRankingElementView* row = node ? node->Get<RewardRankingElementView>() : nullptr;
    if (!row) {
        Log::Warning("RewardRankingUIView: there is no row template {}", k_elementTemplate);
        if (node)
            node->Destroy();
        co_return;
    }
    // The data is passed as a copy, since `args` is read again below for the tile.
    row->Life().Spawn(row->SetupTask(args.FacilityData));
    row->onClickAsObservable()
        .Subscribe([this](Vec2Int tile) { m_onShowTileInfoSubject.OnNext(tile); })
        .AddTo(row->Life());
    // The row stays hidden until a later update or removal lays out the list; adding starts no
    // layout itself.
    node->SetActive(false);
    const Vec2Int tile = args.FacilityData.TileIndex;
    // One row per tile: a row left behind for the tile goes with its entry.
    for (const Entry& entry : m_rankingDicitionary) {
        // The new row is not in the list yet, so this can only destroy an older one.
        if (entry.tile == tile && entry.row)
            entry.row->GetNode().Destroy();
    }
    std::erase_if(m_rankingDicitionary, [tile](const Entry& entry) { return entry.tile == tile; });
    // A replaced tile goes to the end of the list and so loses its earlier place among equal
    // totals.
    m_rankingDicitionary.push_back({tile, Handle<RewardRankingElementView>(row)});
}

Task<> RewardRankingUIView::UpdateRewardRanking(Data::UpdateRewardRankingArgs args) {
    RewardRankingElementView* row = Row(args.TileIndex);
    if (!row)
        co_return;
    row->Life().Spawn(row->UpdateRewardTask(args.UpdateReward, args.TotalReward));
    // A total of zero or less sends only this row out; the others keep their heights until the
    // next layout.
    if (args.TotalReward <= 0)
        row->Life().Spawn(row->DisappearTask());
    else
        Life().Spawn(_UpdateListTask());
}

Task<> RewardRankingUIView::RemoveRewardRanking(Data::RemoveRewardRankingArgs args) {
    const auto found = std::ranges::find(m_rankingDicitionary, args.TileIndex, &Entry::tile);
    if (found == m_rankingDicitionary.end())
        co_return;
    // Copied out because erasing the entry invalidates `found`. The entry goes before the layout
    // starts, so that the leaving row takes up no rank.
    const Handle<RewardRankingElementView> row = found->row;
    m_rankingDicitionary.erase(found);
    Life().Spawn(_UpdateListTask());
    if (row)
        row->Life().Spawn(row->RemoveRewardTask());
}

Task<> RewardRankingUIView::_UpdateListTask() {
    // Highest first; equal totals keep the order in which their rows were added.
    const std::vector<RewardRankingElementView*> added = Rows();
    std::vector<std::size_t> order(added.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is not stable by itself, so the index breaks ties: totals 30, 50, 30 give the order
    // 1, 0, 2.
    std::ranges::sort(order, [&added](std::size_t a, std::size_t b) {
        const BigInteger& first = added[a]->facilityData().TotalReward;
        const BigInteger& second = added[b]->facilityData().TotalReward;
        return first != second ? first > second : a < b;
    });
    std::vector<RewardRankingElementView*> rows;
    for (const std::size_t index : order)
        rows.push_back(added[index]);
    if (rows.empty())
        co_return;
    const float height = rows.front()->rectTransform().Size().y;
    float total = 0;
    for (const auto* row : rows)
        total += row->rectTransform().Size().y + m_spacing;
    // Rows without a reward sort behind those with one, so the shown rows fill the ranks from 0
    // without a gap. With `m_maxView` at 7, ranks 0 to 6 can show.
    const auto isShown = [this](std::size_t rank, const RewardRankingElementView& row) {
        return static_cast<int>(rank) < m_maxView && row.facilityData().TotalReward > 0;
    };

    for (std::size_t i = 0; i < rows.size(); ++i) {
        RewardRankingElementView* row = rows[i];
        Node& node = row->rectTransform();
        // Measured down from the list's top edge, with the first row's height used for every step.
        // With height 80, spacing 8 and no padding, rank 2 lies at -(88 * 2) = -176.
        const float y = -((height + m_spacing) * static_cast<float>(i) + static_cast<float>(m_padding.top));
        if (!isShown(i, *row)) {
            // Only a row that still has a reward but ranks too low gets the quick fade; one
            // without a reward passes -1 and gets the default length.
            const bool pushedOff = static_cast<int>(i) >= m_maxView && row->facilityData().TotalReward > 0;
            row->Life().Spawn(row->DisappearTask(pushedOff ? RewardRankingElementView::k_pushedOffFadeTime : -1.0f));
        } else if (row->isAppear()) {
            // On show already: it stays at its resting x and slides up or down to its new place.
            row->Life().Spawn(row->AppearTask());
            row->Life().Spawn(row->UpdateRankingTask(y));
        } else {
            // Hidden, one width to the right: it takes its new height at once and slides in from there.
            row->PlaceAt(y);
            row->Life().Spawn(row->AppearTask());
        }
        // Drawn lowest rank first, so that a row climbing past another is drawn over it.
        node.SetAsFirstSibling();
    }
    // Rows on their way out go under the others, so that a row sliding in to take a place is drawn over the one
    // leaving it.
    for (RewardRankingElementView* row : rows)
        if (!row->isAppear())
            row->rectTransform().SetAsFirstSibling();
    // `total` holds one spacing per row, one more than there are gaps: three rows of 80 with
    // spacing 8 sum to 264, and the list becomes 256 plus padding. Hidden rows count too.
    m_rankingList.SetSize({m_rankingList.Size().x, total - m_spacing + static_cast<float>(m_padding.top) +
                                                       static_cast<float>(m_padding.bottom)});
}

} // namespace Torv::App::InGame::View
