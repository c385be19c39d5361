#pragma once

#include "abilities/item/ItemAbilityBase.h"

namespace Torv::App::InGame::Model {

/// Pays when the player skips a facility draw.
class ItemFacilitySkipAbility : public ItemCountedPayoutAbility {
    void Start() override { PayOn(Context().OnFacilitySkipSubject); }
};

/// Pays when the player builds over a different facility.
class ItemFacilityOverwriteAbility : public ItemCountedPayoutAbility {
    void Start() override { PayOn(Context().OnFacilityOverwriteSubject); }
};

/// A chance of a payout for each spend of a listed token, whatever its size.
class ItemUseTokenAbility : public ItemCountedPayoutAbility {
    void Start() override;
};

/// Pays when a resource is gained.
class ItemGetResourceAbility : public ItemAbilityBase {
public:
    enum class Type {
        /// The row's payout for each gain of a listed resource.
        Normal,
        /// A chance of one more unit of whatever was gained, unless an item gave it.
        GetSameResource,
    };

    explicit ItemGetResourceAbility(Type type) : m_type(type) {}

private:
    void Start() override;
    void Execute(const ResourceUtility::ResourceData& gain);
    void ExecuteSameResource(const ResourceUtility::ResourceData& gain);

    Type m_type;
};

/// Pays when a listed resource is used.
class ItemUseResourceAbility : public ItemAbilityBase {
public:
    /// Per use, per so many units, or unit for unit.
    enum class Type { Every, Count, UseResourceCount };

    explicit ItemUseResourceAbility(Type type) : m_type(type) {}

private:
    void Start() override;
    void Execute(const ResourceUtility::ResourceData& use);

    Type m_type;
};

} // namespace Torv::App::InGame::Model
