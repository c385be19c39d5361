#pragma once

#include "ingame/panels/draw/FacilitySelectUI.h"
#include "model/events/DrawEvents.h"

namespace Torv::App::InGame::View {

class TokenView;
class RewordEffectManager;

/// What the two screens of facility cards share: the row of cards that slide in one after another, the level-2
/// preview, the look over the board, the replace button with its spent token, and the wait for the first answer.
class FacilityCardScreen : public Component {
public:
    struct Parts {
        Node* facilitySelectViewRoot = nullptr;
        Node* facilitySelectUIGroup = nullptr;
        Node* buttonUIGroup = nullptr;
        TorvButton* showTileViewButton = nullptr;
        MapViewUI* mapViewUI = nullptr;
        TorvButton* cancelButton = nullptr;
        Node* enhanceCheckBox = nullptr;
        Node* enhanceCheckMark = nullptr;
        TorvButton* skipButton = nullptr;
        ReplaceButtonView* replaceButtonView = nullptr;
    };

    const std::vector<FacilitySelectUI*>& Cards() const { return m_facilitiySelectUIs; }
    bool IsEnhance() const { return m_isEnhance; }

protected:
    /// How the cards of a showing are built.
    struct CardRow {
        /// Between two cards.
        float gap = 50;
        /// Cards of a rarity below 3 show the hold mark, and their hold presses go here.
        std::function<void(int)> holdEvent;
    };

    explicit FacilityCardScreen(const Parts& parts) : m_screen(parts) {}

    void Awake() override;
    void OnDestroy() override { m_disposables.Dispose(); }

    /// Just after the root has been hidden for a look over the board, and after it is back.
    virtual void OnPeekOpened() {}
    virtual void OnPeekClosed() {}

    /// The replace count, and the spent token after a replace; the model has already paid.
    void ShowReplaceTokens(const Data::UpgradeFacilityArgs& args, bool isReplace);
    /// Shows the spent re-draw token at its counter.
    void ShowSpentToken(Data::TokenType type);
    /// Destroys the last cards and builds one per entry with master data, centred in a row; each card answers with
    /// its own entry's index. Completes when the last card has slid in.
    Task<> BuildCardsTask(Data::UpgradeFacilityArgs args, CardRow row);
    /// The index of the chosen card or the code of the first button clicked; only the first counts. Plays the
    /// confirmation sound.
    Task<int> FirstAnswerTask(std::vector<std::pair<Stream<>, int>> buttons);

    Parts m_screen;
    std::vector<FacilitySelectUI*> m_facilitiySelectUIs;
    SubscriptionBag m_disposables;
    bool m_isEnhance = false;
    TokenView* m_tokenView = nullptr;
    RewordEffectManager* m_rewordEffectManager = nullptr;

private:
    void ToggleEnhance();
};

/// Lays out a row of cards around the template's place: `count` cards `width` apart from centre to centre.
float CardRowOffset(int slot, int count, float width);

} // namespace Torv::App::InGame::View
