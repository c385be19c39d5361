#pragma once

#include "abilities/common/SingleWorkAbility.h"

namespace Torv::App::InGame::Model {

/// Raises a payout by chance. Values: raise; chance; extra chance per further listed facility (`FacilityCount`) or
/// amount saved up for the next hit by each completion around (`Carryover`).
class RateParameterUpAbility : public SingleWorkAbility {
public:
    enum class Type { Normal, FacilityCount, Carryover };

    explicit RateParameterUpAbility(Type type) : m_type(type) {}

private:
    void Start() override {
        SingleWorkAbility::Start();
        if (m_type == Type::Carryover) {
            for (LandTile* tile : GameLogicUtility::GetAround8Tile(&Tile()))
                Listen(tile->OnWorkCompleted(), [this] { Carry(SaturatingAdd(Count(), IntValue(2))); });
            ShowKeptCount();
        }
        ShowChanceBonus(IntValue(1), [this] { return Chance(); });
    }

    /// When two payouts overlap, the second's miss does not take back the first's hit.
    bool TryRaise() override { return Tile().LuckCheck(Chance()) || IsRaised(); }
    int RaisedValue() const override { return SaturatingAdd(IntValue(0), m_type == Type::Carryover ? Count() : 0); }

    void OnRaiseEnd() override {
        if (m_type == Type::Carryover)
            Carry(0);
    }

    void Carry(int count) const {
        SetCount(count);
        ShowCount();
    }

    int Chance() const {
        const int chance = SaturatingAdd(IntValue(1), Bonus());
        if (m_type != Type::FacilityCount)
            return chance;
        const int listed = static_cast<int>(GameLogicUtility::FindFacilitysByIDs(Context(), Names()).size());
        return SaturatingAdd(chance, SaturatingMultiply(IntValue(2), listed - 1));
    }

    Type m_type;
};

} // namespace Torv::App::InGame::Model
