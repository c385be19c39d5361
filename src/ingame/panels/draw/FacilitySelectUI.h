#pragma once

#include "ingame/cards/ChoosableUIElement.h"
#include "ingame/cards/FacilityStatusUI.h"

namespace Torv::App::InGame::View {

class TileViewManager;

/// One facility card of a draw: a facility status card that slides up into place and can be chosen.
class FacilitySelectUI : public ChoosableUIElement {
public:
    /// How far below its resting place a card waits before it slides in.
    static constexpr float k_slideDistance = 900;

    FacilitySelectUI(Parts parts, FacilityStatusUI& facilityStatusUI)
        : ChoosableUIElement(parts), m_facilityStatusUI(facilityStatusUI) {}

    /// Fills the card below its resting place, at level 1. An unknown facility is logged and leaves the card empty.
    Task<> SetupTask(std::string facilityID, int index, bool isHold, bool isShowHold);
    /// Slides the card in; it can be chosen once it has arrived.
    Task<> ShowTask();
    /// The level-2 description, for facilities that have one, or back to level 1.
    void ChangeEnhance(bool isEnhance);

    const FacilityRow* FacilityData() const { return m_facilityData; }
    FacilityStatusUI& StatusCard() const { return m_facilityStatusUI; }

private:
    FacilityStatusUI& m_facilityStatusUI;
    const FacilityRow* m_facilityData = nullptr;
};

/// A draw card in the game's look. Its node is the card; the body that lifts and slides is its child "Body".
FacilitySelectUI& AddFacilitySelectUI(Node& parent, std::string name = "FacilityCard");

/// The size of a draw card. A row of them starts below the columns' titles and ends above the button bar.
inline constexpr Vec2 k_facilityCardSize{420, 488};

/// A button with the count of a kind of token. While it is not active it looks disabled and its clicks are dropped.
class TokenButtonView : public Component {
public:
    TokenButtonView(TorvButton& button, Label& countText) : m_button(button), m_countText(countText) {}

    /// Active while the count is above 0.
    void SetCount(int count);
    /// A fresh stream at each read.
    Stream<> OnClickButtonAsObservable() const;

    bool IsActive() const { return m_isActive; }
    const std::string& CountText() const { return m_countText.Text(); }
    TorvButton& GetButton() const { return m_button; }

protected:
    TorvButton& m_button;
    Label& m_countText;
    bool m_isActive = false;
};

class RelotteryButtonView : public TokenButtonView {
public:
    using TokenButtonView::TokenButtonView;
    /// Shows "Free", in the selected language, and accepts clicks whatever the count.
    void SetFreeText();
};

class ReplaceButtonView : public TokenButtonView {
public:
    using TokenButtonView::TokenButtonView;
};

/// A token button: the caption, and the token's icon with its count beside it.
template <std::derived_from<TokenButtonView> T>
T& AddTokenButton(Node& parent, std::string name, std::string captionKey, std::string iconAddress);

/// The overlay that lets the player look over the board from a choice screen; the board takes input while it is open.
class MapViewUI : public Component {
public:
    explicit MapViewUI(Node& rect) : m_rect(rect) {}

    void Open();
    void Close();
    bool IsOpen() const { return m_rect.IsActive(); }

protected:
    void Awake() override;

protected:
    Node& m_rect;
    TileViewManager* m_tileViewManager = nullptr;
};

/// The peek overlay: a banner with the close button "Close". Hidden at first.
MapViewUI& AddMapViewUI(Node& parent, std::string name = "MapView");

} // namespace Torv::App::InGame::View
