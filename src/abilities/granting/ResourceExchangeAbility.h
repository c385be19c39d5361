#pragma once

#include "abilities/common/TileAbility.h"
#include "model/ability/AbilityUtility.h"

namespace Torv::App::InGame::Model {

/// Trades one resource for another just after each completion.
/// Values: units given, units received, exchanges until the facility is removed.
class ResourceExchangeAbility : public TileAbility {
public:
    explicit ResourceExchangeAbility(bool isLimit) : m_isLimit(isLimit) {}

private:
    struct Terms {
        ResourceCountData Given;
        ResourceCountData Received;
        std::optional<int> Limit;
    };

    void Start() override {
        Terms terms{{ResourceValue(0), IntValue(0)}, {ResourceValue(1), IntValue(1)}, {}};
        if (m_isLimit) {
            terms.Limit = IntValue(2);
            Report(UseFacilityAbilityType::Countdown, *terms.Limit - Facility()->RemoveCount);
        }
        Listen(Tile().OnWorkCompleted(), [this, terms] {
            if (FacilityBase* facility = Facility())
                facility->Life().Spawn(Exchange(facility, terms, m_context));
        });
    }

    /// The facility owns the wait, so a level-up, which replaces this ability, loses no exchange.
    static Task<> Exchange(FacilityBase* facility, Terms terms, GameLogicContext* context) {
        co_await DelayUnscaled(0.002f);
        LandTile* tile = facility->OwnerTile();
        if (!AbilityUtility::UseResourceFacility(tile, terms.Given.Type, terms.Given.Count, *context))
            co_return;
        AbilityUtility::GetResourceFacility(tile, terms.Received.Type, terms.Received.Count, *context);
        if (!terms.Limit || tile->Facility() != facility)
            co_return;
        const int left = *terms.Limit - ++facility->RemoveCount;
        context->OnUseFacilityAbilitySubject.OnNext({tile->Position, UseFacilityAbilityType::Countdown, left});
        if (left <= 0)
            tile->RemoveFacility(true);
    }

    bool m_isLimit;
};

} // namespace Torv::App::InGame::Model
