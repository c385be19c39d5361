#pragma once

#include "core/settings/FacilityLevelSetting.h"
#include "engine/runtime/Geometry.h"
#include "engine/runtime/Stream.h"
#include "engine/runtime/Task.h"
#include "engine/scene/ClipPlayer.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace Torv {
class Bar;
class Image;
} // namespace Torv

namespace Torv::App::InGame::View {

class FacilityView;
class GroundView;

/// One cell of the board: what stands on it, the smoke that covers every arrival and removal, the work bar, the
/// cursors, the range marker, and the places where arriving workers stand. It holds no game state; the model decides
/// what stands here and the board calls the cell.
class TileView : public Component {
public:
    /// The pieces of the cell's template.
    struct Parts {
        Node* facilityRoot = nullptr;
        Node* groundRoot = nullptr;
        Bar* progressBar = nullptr;
        Image* progressBarImage = nullptr;
        std::vector<Node*> workPositions;
        Color workColor;
        /// States "in" (the smoke covers the cell) and "out" (it clears).
        ClipPlayer* upgradeAnimation = nullptr;
        Node* abilityRengeArea = nullptr;
        /// By index: 0 is the focus cursor, 1 marks the source of a move.
        std::vector<ClipPlayer*> selectCursorImages;
        Node* canUpgradeParticle = nullptr;
        Node* usingAbilityParticle = nullptr;
    };

    explicit TileView(Parts parts) : m_parts(std::move(parts)) {}

    /// Taps that confirm this cell: with tap-twice confirmation in force, only a tap on the cell already focused.
    /// Built anew at each read.
    Stream<TileView*> OnSelectButton();
    /// Taps (tap-twice option on when the stream is built) or hovers (option off) that focus this cell; with
    /// confirmation in force, only those on a cell that is not focused yet.
    Stream<TileView*> OnFocusButton();

    /// Column from the left, row from the top.
    Vec2Int Position{};
    /// Null while the cell shows none.
    FacilityView* Facility() const;
    GroundView* Ground() const;
    bool HasFacility() const { return static_cast<bool>(m_facilityView); }
    bool HasGround() const { return static_cast<bool>(m_groundView); }
    /// The facility's instance, to parent effects to.
    Node* FacilityNode() const { return m_facilityView.Get(); }
    /// The level row of the facility shown; null while none is.
    const Settings::FacilityLevelSetting::FacilityLevelData* FacilityLevel() const;

    Task<> SetupTask(int x, int y);

    /// Sounds the focus and shows cursor `index`; cursor 0 also makes the cell the tap-twice focus a frame later.
    void ShowSelectCursor(int index);
    void EraseSelectCursor(int index);
    bool IsCursorShown(int index) const;
    /// Makes the cell the tap-twice gate's focus, one frame later.
    Task<> SetFocusAsync(bool enable);

    /// The sparkle on a cell whose facility the chosen card or a merge would upgrade.
    void SetUpgradeParticle(bool enable);
    bool IsUpgradeParticleShown() const;
    /// The glow while one of the facility's abilities is in effect.
    void SetUsingAbilityParticle(bool enable);
    bool IsUsingAbilityParticleShown() const;

    /// Shows the facility behind the smoke; the old one stays in view until the smoke covers the cell. A level-up
    /// keeps the running work display. Completes when the new facility is in view.
    Task<> SetFacilityTask(std::string id, int level, bool isLevelUp = false);
    /// The same for a ground; the work display is untouched.
    Task<> SetGroundTask(std::string id);
    /// Whether a facility placement is still loading on this cell.
    bool IsPlacingFacility() const { return m_placingFacilityCount > 0; }

    Task<> WorkStartTask();
    /// Moves the bar while work may show; otherwise does nothing.
    void UpdateProgress(float progress);
    void WorkEnd();
    void StageStart();
    void StageEnd();
    /// Resets the work display: bar hidden, slots free, the cell's stage work cancelled.
    void WorkKill();
    bool IsProgressShown() const;
    float Progress() const;

    /// The next free worker slot, or the first once all are taken; null without slots.
    Node* GetWokPosition();

    /// Takes the facility off with its own shake. When the cell shows none, a placement still loading finishes
    /// first; without one the removal completes at once.
    Task<> RemoveFacilityTask();
    /// The same for the ground.
    Task<> RemoveGroundTask();
    /// Takes the facility off under the smoke, with no animation of its own. For a cell that shows a facility.
    Task<> RemoveFacilityTask_SmockEffect();

    void ShowAbilityRengeArea(bool active);
    bool IsAbilityRengeAreaShown() const;

protected:
    void OnDestroy() override;

private:
    Parts m_parts;
    Handle<Node> m_facilityView;
    Handle<Node> m_groundView;
    std::string m_facilityID;
    int m_facilityLevel = 0;
    int m_workerCount = 0;
    bool m_isWorkStart = false;
    std::optional<Lifetime> m_cts;
    /// A placement that fails or is overtaken clears the smoke it raised.
    ScopeGuard ClearSmokeUnlessShown(const bool& isShown);

    int m_placingFacilityCount = 0;
    int m_placingGroundCount = 0;
};

} // namespace Torv::App::InGame::View
