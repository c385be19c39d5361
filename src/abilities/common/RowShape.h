#pragma once

#include <vector>

namespace Torv::App::InGame::Model {

/// What an entry of a row's `TypeValues` must be.
enum class ValueKind { Int, Float, Unread };

/// What an entry of a row's `TypeTargetValues` must name.
enum class NameKind { Resource, Token, Facility, Item, Ability, Unread };

/// Who may own an ability. `Tile` is a facility or a ground.
enum class OwnerNeed { Any, Tile, Facility, Item };

/// What one kind of ability reads from its row. The content check holds every row against it.
struct RowShape {
    OwnerNeed Owner = OwnerNeed::Any;
    /// The leading entries of `TypeValues`; all must be present.
    std::vector<ValueKind> Values = {};
    /// The leading entries of `TypeTargetValues`; all must be present.
    std::vector<NameKind> Names = {};
    /// Any further entries of `TypeTargetValues`.
    NameKind MoreNames = NameKind::Unread;
    /// Its value is meant for facilities: a worker that asks for it is a fault of the row's target.
    bool IsForFacilitiesOnly = false;
};

} // namespace Torv::App::InGame::Model
