#pragma once

#include "engine/runtime/Numeric.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Image.h"
#include "ingame/ViewInterfaces.h"
#include "ui/widgets/CustomNumberTextUI.h"

#include <vector>

namespace Torv::App::InGame::View {

/// One facility's row: picture, name and what it has earned in this stage.
class RewardRankingElementView : public Component {
public:
    static constexpr float k_defaultAnimationDuration = 0.5f;
    /// A row pushed off the end of the list fades this fast, so that it is gone before the row taking its place
    /// arrives.
    static constexpr float k_pushedOffFadeTime = 0.15f;

    RewardRankingElementView(Image& facilityIcon, Label& facilityNameText, Label& revenueText);

    Task<> SetupTask(Data::RewardRankingFacilityData data);
    /// Slides in to the resting place; replaces a running slide.
    Task<> AppearTask();
    /// Slides out to the right and hides; replaces a running slide. It fades over `fadeSeconds`, by default over most
    /// of the slide.
    Task<> DisappearTask(float fadeSeconds = -1);
    /// Slides out and destroys the row.
    Task<> RemoveRewardTask();
    /// Pulses unless `changeReward` is the whole total, and shows the total. Completes at once.
    Task<> UpdateRewardTask(BigInteger changeReward, BigInteger totalReward);
    /// Slides to a new height, from wherever the row stands; replaces the row's previous such slide, so that two
    /// never pull one row to different heights. Runs beside any slide in or out.
    Task<> UpdateRankingTask(float pos);
    /// Puts the row at that height at once, ending a slide to another.
    void PlaceAt(float pos);

    /// The row's tile, at each click.
    Stream<Vec2Int> onClickAsObservable();
    const Data::RewardRankingFacilityData& facilityData() const { return m_facilityData; }
    Node& rectTransform() const { return GetNode(); }
    bool isAppear() const { return m_isAppear; }
    float m_animationDuration = k_defaultAnimationDuration;

protected:
    void Awake() override;

private:
    /// The default length goes with a slide in or out.
    void Fade(float to, float seconds = -1);

    Image& m_facilityIcon;
    Label& m_facilityNameText;
    Label* m_revenueLabel = nullptr;
    CustomNumberTextUI* m_revenueText = nullptr;
    Data::RewardRankingFacilityData m_facilityData;
    bool m_isAppear = false;
    float m_basePosX = 0;
    Tween m_appearTweener;
    Tween m_updateRewardTweener;
    Tween m_rankTweener;
    Tween m_fadeTweener;
};

/// The side panel that ranks the board's facilities by their reward in this stage, highest first.
class RewardRankingUIView : public Component, public Presenter::IRewardRankingController {
public:
    static constexpr const char* k_elementTemplate = "Prefabs/UI/RewardRankingElement.prefab";

    struct Padding {
        int top = 0;
        int bottom = 0;
    };

    /// `rankingList` holds the rows, from its top edge down.
    explicit RewardRankingUIView(Node& rankingList) : m_rankingList(rankingList) {}

    Stream<Vec2Int> OnShowTileInfo() override { return m_onShowTileInfoSubject.AsStream(); }
    Task<> UpdateRewardRanking(Data::UpdateRewardRankingArgs args) override;
    Task<> AddRewardRanking(Data::AddRewardRankingArgs args) override;
    Task<> RemoveRewardRanking(Data::RemoveRewardRankingArgs args) override;

    /// The rows in the order in which they were added.
    std::vector<RewardRankingElementView*> Rows() const;
    RewardRankingElementView* Row(Vec2Int tile) const;

    Padding m_padding;
    float m_spacing = 8;
    int m_maxView = 7;

private:
    struct Entry {
        Vec2Int tile;
        Handle<RewardRankingElementView> row;
    };

    Task<> _UpdateListTask();

    Node& m_rankingList;
    std::vector<Entry> m_rankingDicitionary;
    Subject<Vec2Int> m_onShowTileInfoSubject;
};

} // namespace Torv::App::InGame::View
