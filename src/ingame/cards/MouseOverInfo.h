#pragma once

#include "ingame/cards/FacilityStatusUI.h"
#include "ui/widgets/MouseOver.h"

namespace Torv::App::InGame::View {

/// The in-game hover panel: a facility card or a commentary text beside the pointer. Only the newest facility request
/// shows.
class MouseOverInfo : public Component, public ICommentaryPanel {
public:
    struct Parts {
        FacilityStatusUI* facilityStatusUI = nullptr;
        Node* facilityRectTrans = nullptr;
        Node* facilityRootObject = nullptr;
        Label* commentaryText = nullptr;
        Node* commentaryRectTrans = nullptr;
        Node* commentaryRootObject = nullptr;
        Vec2 facilityOffset{};
        Vec2 commentaryOffset{};
    };

    explicit MouseOverInfo(Parts parts) : m_parts(parts) {}
    ~MouseOverInfo() override;

    /// The scene's panel, or null.
    static MouseOverInfo* Instance();

    /// `mousePos` is a screen position.
    Task<> ShowFacilityInfoTask(std::string facilityID, Vec2 mousePos);
    void ShowCommentaryPanel(LiveText commentaryText, Vec2 mousePos) override;
    void HideInfo() override;

    /// Where a panel goes for a point in this node's space: on the side of the pointer that faces the origin.
    static Vec2 PlaceBeside(Vec2 local, Vec2 offset);
    const Parts& GetParts() const { return m_parts; }

private:
    Parts m_parts;
    std::optional<Lifetime> m_cts;
};

/// The hover panel, over everything of the scene but the tutorial.
MouseOverInfo& AddMouseOverInfo(Node& root);

} // namespace Torv::App::InGame::View
