/*
 * Computes item bonuses from the state of the board or from counted events. The board-based
 * classes recount whenever a value is asked for, so their status text is display only. The
 * event-based class keeps its steps and countdown on the item: its subscriptions move them, and
 * the value is derived from the steps. Tokens are the exception, as their steps are worked out
 * from the current holding and can fall again.
 */
#include "abilities/item/work/RewardUpAbilities.h"

#include "core/text/TextUtility.h"
#include "model/rules/BoardQueries.h"
#include "model/rules/TokenUtility.h"

namespace Torv::App::InGame::Model {

namespace {

struct FacilityGroup {
    // A view, not a copy: use a group only while the facility it was taken from exists.
    std::string_view ID;
    int Size = 0;
};

/// Of equally large groups, the one that begins first in board order. Size 0 on an empty board.
FacilityGroup LargestGroup(const GameLogicContext& context) {
    std::vector<FacilityGroup> groups;
    for (const FacilityBase* facility : GameLogicUtility::GetAllFacility(context)) {
        const auto group = std::ranges::find(groups, facility->ID(), &FacilityGroup::ID);
        if (group == groups.end())
            groups.push_back({facility->ID(), 1});
        else
            ++group->Size;
    }
    // Groups stand in order of first appearance and max_element returns the first of equal maxima,
    // which gives the tie rule above. The empty check keeps the end iterator from being
    // dereferenced.
    return groups.empty() ? FacilityGroup{} : *std::ranges::max_element(groups, {}, &FacilityGroup::Size);
}

int CountMaxLevel(const GameLogicContext& context) {
    return static_cast<int>(
        std::ranges::count_if(GameLogicUtility::GetAllFacility(context), &FacilityBase::IsMaxLevel));
}

// True for 0 and 4. A tile is a corner only when both of its coordinates pass.
bool IsAtEdge(int coordinate) {
    constexpr int k_lastTile = 4;
    return coordinate == 0 || coordinate == k_lastTile;
}

} // namespace

void ItemFacilityCountRewardUpAbility::Start() {
    UpdateStatus();
    Listen(Context().OnAddedFacilitySubject, [this] { UpdateStatus(); });
    Listen(Context().OnFacilityLevelUpSubject, [this] { UpdateStatus(); });
}

void ItemFacilityCountRewardUpAbility::UpdateStatus() {
    if (!RequireItem())
        return;
    if (m_type == Type::Levelup)
        ShowCurrentValue(std::to_string(CountMaxLevel(Context())));
    else if (m_type == Type::Same)
        ShowCurrentValue(std::to_string(LargestGroup(Context()).Size));
}

float ItemFacilityCountRewardUpAbility::GetValueImple(IAbilityUser* user) {
    if (m_type == Type::Same)
        return SameKindValue(user);
    // A largest group below 2 means that no kind repeats; comparing that with the type flips the
    // test for NotDiff. An empty board has size 0, so Diff applies there and NotDiff does not.
    const bool applies = m_type == Type::Levelup ? CountMaxLevel(Context()) >= IntValue(1)
                                                 : (LargestGroup(Context()).Size < 2) == (m_type == Type::Diff);
    return applies ? static_cast<float>(IntValue(0)) : 0.0f;
}

float ItemFacilityCountRewardUpAbility::SameKindValue(IAbilityUser* user) const {
    const FacilityGroup group = LargestGroup(Context());
    const FacilityBase* facility = user ? user->AsFacility() : nullptr;
    // Only members of the winning group get the value. An equally large group that begins later
    // gets 0.
    if (group.Size < IntValue(1) || !facility || facility->ID() != group.ID)
        return 0;
    // Compounds once per member and rounds up to a whole percentage: 120 with 3 members gives 1.2
    // cubed, 1.728, and so 173.
    const float factor = std::pow(static_cast<float>(IntValue(0)) / 100.0f, static_cast<float>(group.Size));
    return static_cast<float>(CeilToInt(factor * 100.0f));
}

float ItemCornerRewardUpAbility::GetValueImple(IAbilityUser* user) {
    const FacilityBase* facility = user ? user->AsFacility() : nullptr;
    const LandTile* tile = facility ? facility->OwnerTile() : nullptr;
    return tile && IsAtEdge(tile->Position.x) && IsAtEdge(tile->Position.y) ? static_cast<float>(IntValue(0)) : 0.0f;
}

template <class Source>
void ItemEveryCountRewardUpAbility::CountEvents(const Source& source) {
    // Each start begins a full countdown, while the steps already reached are left as they are.
    Item().PermanentAbilityCount2 = IntValue(1);
    Listen(source, [this] { AddCount(); });
}

void ItemEveryCountRewardUpAbility::Start() {
    if (!RequireItem())
        return;
    switch (m_type) {
    case Type::Token:
        // Returns early because tokens have no countdown to show, and WatchTokens refreshes the
        // text itself.
        WatchTokens();
        return;
    case Type::RemoveFacility:
        CountEvents(Context().OnRemoveFacilitySubject);
        break;
    case Type::UseCapsule:
        CountEvents(Context().OnUseCapsuleSubject);
        break;
    case Type::FacilitySkip:
        CountEvents(Context().OnFacilitySkipSubject);
        break;
    case Type::UseResource:
        CountResourceUses();
        break;
    }
    UpdateStatusText();
    ShowCountFirst([this] { return Item().PermanentAbilityCount2; });
}

float ItemEveryCountRewardUpAbility::GetValueImple(IAbilityUser*) {
    if (!RequireItem())
        return 0;
    // Recomputed on every read, so the value does not depend on whether the token events have been
    // handled yet.
    if (m_type == Type::Token)
        Item().PermanentAbilityCount = TokenSteps();
    return PercentAfter(Item().PermanentAbilityCount);
}

void ItemEveryCountRewardUpAbility::WatchTokens() {
    Listen(Context().OnGetTokenSubject, [this] { UpdateToken(); });
    Listen(Context().OnUseTokenSubject, [this] { UpdateToken(); });
    UpdateToken();
}

void ItemEveryCountRewardUpAbility::CountResourceUses() {
    // The item starts as if it had been held all along. Only parts count for that, whatever the row lists.
    const auto& used = PlayData::Instance()->PlayRecordData.useResources;
    const int parts = std::max(0, used.at(ToIndex(ResourceType::Parts)));
    // At least 1, because the period divides below. With a period of 10, 23 used parts give 2
    // steps and leave 7 to the next.
    const int period = std::max(1, IntValue(1));
    Item().PermanentAbilityCount = parts / period;
    Item().PermanentAbilityCount2 = IntValue(1) - parts % period;

    // Counted unit by unit, so one large use can pass several steps: with 7 left and a period of
    // 10, using 18 adds 2 steps and leaves 9.
    Listen(Context().OnUseResourceSubject, [this](const ResourceUtility::ResourceData& use) {
        if (IsListed(use.Type))
            for (int unit = 0; unit < use.Count; ++unit)
                AddCount();
    });
}

void ItemEveryCountRewardUpAbility::UpdateToken() {
    Item().PermanentAbilityCount = TokenSteps();
    UpdateStatusText();
}

int ItemEveryCountRewardUpAbility::TokenSteps() const {
    return Divide(TokenUtility::GetTokenCount(TokenValue(0)), IntValue(1));
}

void ItemEveryCountRewardUpAbility::AddCount() {
    if (!CountDown(k_secondCounter, 1))
        return;
    RestartCountdown(k_secondCounter, IntValue(1));
    // Reached only when the countdown has run out; the text shows steps alone, so it needs no
    // refresh before that.
    Item().PermanentAbilityCount = SaturatingAdd(Item().PermanentAbilityCount, 1);
    UpdateStatusText();
}

void ItemEveryCountRewardUpAbility::UpdateStatusText() {
    const int steps = Item().PermanentAbilityCount;
    // Turns a percentage into a multiplier, 150 into 1.5. Without steps it shows a neutral 1.
    ShowCurrentValue(App::TextUtility::MultiplierText(steps == 0 ? 1.0f : PercentAfter(steps) / 100.0f));
}

} // namespace Torv::App::InGame::Model
