#pragma once

#include "abilities/item/ItemAbilityBase.h"
#include "model/ability/AutoWoker.h"

namespace Torv::App::InGame::Model {

/// Builds a given facility on an empty tile at the start of each of the first ten stages.
class ItemGenerateFacilityAbility : public ItemAbilityBase {
    void Start() override;
    void OnStageStart();
};

/// At a stage end, builds another of the facility that earned most, and is then used up.
class ItemPrinterAbility : public ItemAbilityBase {
    void Start() override;
    void OnStageEnd();
    const FacilityBase* FindBestEarner() const;
};

/// Pays whenever a facility lands on a tile, by a move too; not for a level-up.
class ItemAddFacilityAbility : public ItemCountedPayoutAbility {
    void Start() override { PayOn(Context().OnAddedFacilitySubject); }
};

/// Pays whenever a worker walks onto a tile without a facility.
class ItemBlankTileInAbility : public ItemAbilityBase {
    void Start() override;
};

/// During every stage, keeps a bodiless worker on each facility that takes one.
class Item_AutoWorkAbility : public ItemAbilityBase {
    void Start() override;
    void WorkStart();
    Task<> WorkStartTask();
    void WorkEnd();

    Lifetime m_cts;
    std::shared_ptr<AutoWoker> m_worker;
};

} // namespace Torv::App::InGame::Model
