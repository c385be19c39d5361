/*
 * Turns a master row into a live ability and keeps its list of users in step with the board. Setup
 * parses the row, runs the subclass's part, gives the ability to its owner and then wires users by
 * target type. Wiring offers those already present and subscribes for later arrivals, and both
 * paths end in AddAbilityUser, which filters them. Remove cuts the subscriptions before it
 * detaches the users, so no new user arrives during the teardown.
 */
#include "model/ability/AbilityBase.h"

#include "model/Retire.h"
#include "model/ability/AbilityFault.h"
#include "model/board/CharacterManager.h"
#include "model/board/LandTile.h"
#include "model/rules/BoardQueries.h"

#include <algorithm>
#include <charconv>

namespace Torv::App::InGame::Model {
namespace {

// Accepts a text only if the number uses all of it: "1.5" is 1.5 as a float but nothing as an int.
// The plus sign is cut off first because from_chars rejects it, so "+5" reads 5.
template <class T>
std::optional<T> Parse(std::string_view text) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A user that is neither a facility nor a character counts as still in the run.
bool HasLeftTheRun(IAbilityUser& user) {
    if (const auto* facility = user.AsFacility())
        return facility->IsDestroyed();
    const auto* character = user.AsCharacter();
    return character && character->IsDestroyed();
}

} // namespace

AbilityBase* AbilityBase::Setup(std::unique_ptr<AbilityBase> ability, const std::string& abilityId,
                                IAbilityOwner* owner, LandTile* ownerTile, GameLogicContext& context, bool isTest) {
    const auto* row = AbilitySetting::Instance()->FindAbilityData(abilityId);
    if (!row || owner->IsDestroyed())
        return nullptr;

    // The object stays where it is when the unique_ptr moves on, so this reference is good after
    // RegisterAbility.
    AbilityBase& self = *ability;
    self.m_abilityData = row;
    for (const auto& text : row->TypeValues)
        self.m_typeValues.push_back({Parse<int>(text), Parse<float>(text)});
    self.m_isTest = isTest;
    self.m_owner = owner;
    self.m_ownerFacility = owner->AsFacility();
    self.m_ownerItem = owner->AsItem();
    self.m_ownerTile = ownerTile;
    self.m_context = &context;

    try {
        self.SetupImpl(ownerTile, context);
    } catch (...) {
        // One ability that cannot be set up must not cost its owner the others.
        Log::Error("Ability {} could not be set up: {}", abilityId, Log::Describe(std::current_exception()));
        // Set-up may have subscribed or added users before it threw; Remove undoes that before the
        // ability is retired.
        self.Remove();
        Retire(std::move(ability));
        return nullptr;
    }
    if (owner->IsDestroyed()) {
        // The set-up removed its own owner, which could not take along an ability it did not hold yet.
        self.Remove();
        Retire(std::move(ability));
        return nullptr;
    }
    owner->RegisterAbility(std::move(ability));
    // Wiring comes before activation, so a value asked for while users are being added is 0.
    self.WireUsers();
    self.m_isActive = true;
    return &self;
}

float AbilityBase::GetValue(IAbilityUser* user) {
    if (!m_isActive)
        return 0.0f;
    try {
        return GetValueImple(user);
    } catch (const AbilityFault&) {
        // When one ability's value reads another's, the inner fault passes through unchanged and
        // keeps the inner ID.
        throw;
    } catch (...) {
        throw AbilityFault(m_abilityData->ID, Log::Describe(std::current_exception()));
    }
}

// The same user can be offered more than once, for example when an ID is repeated in the target
// values, so duplicates stop here. Offers made while Remove runs are turned away too.
void AbilityBase::AddAbilityUser(IAbilityUser* user) {
    if (!user || m_isRemoving || HasLeftTheRun(*user) ||
        std::ranges::find(m_abilityUserList, user) != m_abilityUserList.end())
        return;
    user->AddInfluenceAbility(this);
    m_abilityUserList.push_back(user);
    AddAbilityUserImpl(user);
}

// The hook runs only if the user was still listed, so a repeated call has no effect.
void AbilityBase::RemoveAbilityUser(IAbilityUser* user) {
    if (std::erase(m_abilityUserList, user) > 0)
        RemoveAbilityUserImpl(user);
}

void AbilityBase::Remove() {
    if (std::exchange(m_isRemoving, true))
        return;
    m_disposables.Dispose();
    m_commonCts.End();
    RemoveImpl();
    // The list is emptied before the loop, so a call to RemoveAbilityUser from inside it finds
    // nothing and neither disturbs the iteration nor runs the hook twice.
    for (IAbilityUser* user : std::exchange(m_abilityUserList, {})) {
        RemoveAbilityUserImpl(user);
        user->RemoveInfluenceAbility(this);
    }
    // Cleared last, because the hooks above may still ask for the owner.
    m_owner = nullptr;
}

int AbilityBase::IntValue(std::size_t index) const {
    if (index < m_typeValues.size() && m_typeValues[index].asInt)
        return *m_typeValues[index].asInt;
    LogBadValue(index);
    return 0;
}

float AbilityBase::FloatValue(std::size_t index) const {
    if (index < m_typeValues.size() && m_typeValues[index].asFloat)
        return *m_typeValues[index].asFloat;
    LogBadValue(index);
    return 0.0f;
}

void AbilityBase::LogBadValue(std::size_t index) const {
    Log::Error("Ability {} has no valid number at position {} of its values", m_abilityData->ID, index);
}

// Board-wide and character targets need no tile. An ability without an owner tile and with any
// other target gets no users from here.
void AbilityBase::WireUsers() {
    using enum AbilityTargetType;
    const AbilityTargetType target = m_abilityData->TargetType;
    if (target == FacilityAll || target == FacilityID)
        WireBoard(target == FacilityID);
    else if (target == CharacterAll)
        WireCharacters();
    else if (m_ownerTile)
        WireTiles();
}

void AbilityBase::WireBoard(bool byID) {
    // The owner's own facility is left out, even when its ID is among the targets.
    const auto offer = [this, byID](FacilityBase* facility) {
        if (facility != m_ownerFacility && (!byID || IsTargetID(*facility)))
            AddAbilityUser(facility);
    };
    if (byID) {
        for (const auto& id : m_abilityData->TargetValues)
            std::ranges::for_each(GameLogicUtility::FindFacilitysByID(*m_context, id), offer);
    } else {
        std::ranges::for_each(GameLogicUtility::GetAllFacility(*m_context), offer);
    }
    m_context->OnAddedFacilitySubject.Subscribe(offer).AddTo(m_disposables);
    // A preview's temporary facility passes the same filter, so it gets the abilities that a
    // placed one would.
    m_context->OnAddNewFacilityCheckSubject.Subscribe(offer).AddTo(m_disposables);
}

void AbilityBase::WireCharacters() {
    // Loops over a copy, since adding a user runs subclass code that could change the manager's
    // list.
    for (const auto& character : std::vector(m_context->CharacterManager->Characters()))
        AddAbilityUser(character.get());
    m_context->OnAddedCharacterSubject.Subscribe([this](CharacterBase* character) { AddAbilityUser(character); })
        .AddTo(m_disposables);
}

void AbilityBase::WireTiles() {
    using enum AbilityTargetType;
    const AbilityTargetType target = m_abilityData->TargetType;
    switch (target) {
    case SelfFacility:
        // WireTile does not leave out the owner's facility, which is what lets this target reach
        // it.
        return WireTile(m_ownerTile, false);
    case AroundFacilityAll:
    case AroundFacilityID:
        for (LandTile* tile : GameLogicUtility::GetAroundTile(m_ownerTile))
            WireTile(tile, target == AroundFacilityID);
        return;
    case Around8FacilityAll:
    case Around8FacilityID:
        for (LandTile* tile : GameLogicUtility::GetAround8Tile(m_ownerTile))
            WireTile(tile, target == Around8FacilityID);
        return;
    case HorizontalAll:
    case HorizontalID:
        WireLine(&LandTile::Left, target == HorizontalID);
        return WireLine(&LandTile::Right, target == HorizontalID);
    case VerticalAll:
    case VerticalID:
        WireLine(&LandTile::Up, target == VerticalID);
        return WireLine(&LandTile::Down, target == VerticalID);
    case UpAll:
        return WireTile(m_ownerTile->Up, false);
    case DownAll:
        return WireTile(m_ownerTile->Down, false);
    case LeftAll:
        return WireTile(m_ownerTile->Left, false);
    case RightAll:
        return WireTile(m_ownerTile->Right, false);
    default:
        return;
    }
}

// Watches the tile, not just its present facility: an empty tile gives null now, and whatever is
// put there later is offered through the subscription. A neighbour beyond the board's edge is null
// and is skipped.
void AbilityBase::WireTile(LandTile* tile, bool byID) {
    if (!tile)
        return;
    const auto offer = [this, byID](FacilityBase* facility) {
        if (facility && (!byID || IsTargetID(*facility)))
            AddAbilityUser(facility);
    };
    offer(tile->Facility());
    tile->OnAddFacility().Subscribe(offer).AddTo(m_disposables);
    tile->OnAddNewFacilityCheck().Subscribe(offer).AddTo(m_disposables);
}

// Starts one step from the owner's tile and follows the links until null. With the owner third in
// a row of five, Left and Right wire two tiles each and the owner's own tile is not among them.
void AbilityBase::WireLine(LandTile* LandTile::* direction, bool byID) {
    for (LandTile* tile = m_ownerTile->*direction; tile; tile = tile->*direction)
        WireTile(tile, byID);
}

bool AbilityBase::IsTargetID(const FacilityBase& facility) const {
    return std::ranges::find(m_abilityData->TargetValues, facility.ID()) != m_abilityData->TargetValues.end();
}

} // namespace Torv::App::InGame::Model
