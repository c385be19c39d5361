#pragma once

#include "model/board/FacilityBase.h"

namespace Torv::App::InGame::Model {

/// The facilities behind an ability's latest value. Some may be gone by the time the views ask for them.
class FacilitySources {
public:
    void Clear() { m_facilities.clear(); }
    void Add(FacilityBase* facility) { m_facilities.emplace_back(facility); }
    int Size() const { return static_cast<int>(m_facilities.size()); }

    std::vector<IAbilityOwner*> Owners() const {
        std::vector<IAbilityOwner*> owners;
        for (const auto& facility : m_facilities) {
            if (facility && facility->OwnerTile())
                owners.push_back(facility.Get());
        }
        return owners;
    }

private:
    std::vector<Handle<FacilityBase>> m_facilities;
};

} // namespace Torv::App::InGame::Model
