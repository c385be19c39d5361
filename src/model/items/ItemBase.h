#pragma once

#include "core/settings/ItemSetting.h"
#include "model/ability/AbilityOwnerBase.h"

namespace Torv::App::InGame::Model {

/// An item of the run. Its abilities share the public fields.
class ItemBase : public AbilityOwnerBase {
public:
    struct AppliedFacility {
        Handle<FacilityBase> Facility;
        int Count = 0;
    };

    void Setup(const ItemSetting::ItemData& itemData, int index);
    void Clear() { RemoveAbilityAll(); }

    const ItemSetting::ItemData& ItemData() const { return *m_itemData; }
    const std::string& ID() const { return m_itemData->ID; }
    /// How many items were held when this one came. It names the item in events; after a removal two can share one.
    int Index() const { return m_index; }
    std::string IconAddress() const override;
    ItemBase* AsItem() override { return this; }

    /// How often the item was applied to each facility, in order of first application.
    const std::vector<AppliedFacility>& ApplyFacilityList() const { return m_applyFacilityList; }
    std::optional<int> FindApplyCount(const FacilityBase* facility) const;
    void SetApplyCount(FacilityBase* facility, int count);

    /// A chance in percent, read by the abilities of the facilities the item is applied to.
    int Value = 0;
    int PermanentAbilityCount = 0;
    int PermanentAbilityCount2 = 0;
    std::string StatusCommonText;

private:
    const ItemSetting::ItemData* m_itemData = nullptr;
    int m_index = 0;
    std::vector<AppliedFacility> m_applyFacilityList;
};

namespace ItemBuilder {

/// An item without abilities; null, after an error in the log, for an unknown ID.
std::unique_ptr<ItemBase> CreateItem(const std::string& id, int index);

} // namespace ItemBuilder

} // namespace Torv::App::InGame::Model
