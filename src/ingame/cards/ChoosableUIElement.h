#pragma once

#include "engine/scene/Tween.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::App::InGame::View {

/// The base of the cards of the choice screens: it lifts while focused, and reports its index when chosen or when the
/// player asks to hold it. It follows the player's tap-twice option as it stands when the buttons are subscribed.
class ChoosableUIElement : public Component {
public:
    struct Parts {
        /// The target of focus, select and the right-button hold.
        TorvButton* frameButton = nullptr;
        /// The panel that lifts.
        Node* rect = nullptr;
        /// Shown while lifted.
        Node* selectImage = nullptr;
        float selectUpOffset = 30;
        /// A press on it asks for a hold.
        Node* holdImage = nullptr;
        /// Shown while the card is held.
        Node* holdActiveImage = nullptr;
    };

    explicit ChoosableUIElement(Parts parts) : m_parts(parts) {}

    /// The card's index, once per select.
    Stream<int> SelectAsObservable() const { return m_onSelectSubject; }
    /// The card's index, once per hold request. Whether the card may be held is for others to decide.
    Stream<int> HoldFacilityAsObservable() const { return m_onHoldFacilitySubject; }

    /// Wires the pointer; call it once the index is set. The subscriptions end with the card or `m_disposable`.
    virtual void SubscribeFromButtons();

    void OnPointerEnter();
    void OnPointerExit();
    void OnSelect();
    void OnHoldFacility();

    void SetHold(bool isHold);
    void ShowHoldMark(bool isShow);
    bool IsHoldMarkShown() const;
    bool IsHeld() const;

    int Index() const { return m_index; }
    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;
    void OnDestroy() override { m_disposable.Dispose(); }

    Parts m_parts;
    Vec2 m_defaultPosition{0, 0};
    int m_index = 0;
    SubscriptionBag m_disposable;

private:
    Subject<int> m_onSelectSubject;
    Subject<int> m_onHoldFacilitySubject;
    Tween m_tweenerMove;
};

/// Builds a card of `size` that can be chosen: a moving body with the frame button, `addFace(body)` (the card's
/// status), then the golden glow of the selection over it. Gives the card's node and the parts of its body.
std::pair<Node*, ChoosableUIElement::Parts> AddChoosableCard(Node& parent, std::string name, Vec2 size,
                                                             const std::function<void(Node& body)>& addFace);

} // namespace Torv::App::InGame::View
