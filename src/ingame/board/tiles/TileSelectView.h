#pragma once

#include "ingame/board/tiles/TilePicking.h"
#include "model/events/DrawEvents.h"

namespace Torv::App::InGame::View {

class FacilityStatusUI;
class ItemStatusUI;
class TileInfoPanelView;
class TileViewManager;

using Data::ChoiceFacilityData;
using Data::UpgradeFacilityArgs;

/// Lets the player put a chosen facility on one of the tiles where it may go. Three cards explain the choice: the
/// facility as it would be on the focused tile, the facility already there, and the ground there. Cells whose
/// facility the card would upgrade sparkle. It places nothing itself.
class TileSelectView : public Component {
public:
    struct Parts {
        TilePicking::PickerOverlay overlay;
        TorvButton* cancelButton = nullptr;
        TilePicking::CardSlot focusFacility;
        TilePicking::CardSlot existGround;
        TilePicking::CardSlot placedFacility;
    };

    explicit TileSelectView(Parts parts) : m_parts(std::move(parts)) {}

    /// Shows the overlay with the chosen facility's card. The caller has switched board input on.
    Task<> SetupTask(UpgradeFacilityArgs args, std::shared_ptr<ChoiceFacilityData> choiceFacility);
    /// The placeable tile that the player picks, or (-1, -1) for the cancel button.
    Task<Vec2Int> SelectTileAsync(UpgradeFacilityArgs args, std::shared_ptr<ChoiceFacilityData> choiceFacility);

    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;

private:
    Task<> OnFocusTask(Vec2Int tile, UpgradeFacilityArgs args, std::shared_ptr<ChoiceFacilityData> choiceFacility);
    /// Puts the board and the overlay back as they were before the choice.
    void Close(const std::vector<Vec2Int>& upgradeTiles);
    std::vector<Vec2Int> UpgradeTiles(const UpgradeFacilityArgs& args, const ChoiceFacilityData& choice) const;

    Parts m_parts;
    TileViewManager* _tileViewManager = nullptr;
    TileInfoPanelView* _tilePanelView = nullptr;
    FacilityStatusUI* _focusFacilityInfoPanel = nullptr;
    ItemStatusUI* _existGroundInfoPanel = nullptr;
    FacilityStatusUI* _placedFacilityInfoPanel = nullptr;
};

} // namespace Torv::App::InGame::View
