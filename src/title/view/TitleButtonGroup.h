/*
 * Holds the title's buttons and offers each one's left clicks as a stream. Each stream accessor
 * passes its field to Clicks, which dereferences it, so a button must be bound before its stream
 * is asked for.
 */
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "ui/input/SelectableExtensions.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::App::Title::View {

/// The title's buttons. The presenter binds their fields; the streams below are the same clicks.
class TitleButtonGroup : public Component {
public:
    // All the pointers start null, and the accessors below do not check them.
    TorvButton* m_startButton = nullptr;
    TorvButton* m_continueButton = nullptr;
    TorvButton* m_settingButton = nullptr;
    TorvButton* m_exitButton = nullptr;
    TorvButton* m_wishlistButton = nullptr;
    TorvButton* m_inviteLinkButton = nullptr;
    TorvButton* m_rankingButton = nullptr;
    TorvButton* m_historyButton = nullptr;
    TorvButton* m_licenseButton = nullptr;
    TorvButton* m_libraryButton = nullptr;
    TorvButton* m_statisticsButton = nullptr;

    Stream<PointerEvent> OnClickStartButton() const { return Clicks(m_startButton); }
    Stream<PointerEvent> OnClickContinueButton() const { return Clicks(m_continueButton); }
    Stream<PointerEvent> OnClickSettingButton() const { return Clicks(m_settingButton); }
    Stream<PointerEvent> OnClickExitButton() const { return Clicks(m_exitButton); }
    Stream<PointerEvent> OnClickWishlistButton() const { return Clicks(m_wishlistButton); }
    Stream<PointerEvent> OnClickInviteLinkButton() const { return Clicks(m_inviteLinkButton); }
    Stream<PointerEvent> OnClickRankingButton() const { return Clicks(m_rankingButton); }
    Stream<PointerEvent> OnClickHistoryButton() const { return Clicks(m_historyButton); }
    Stream<PointerEvent> OnClickLicenseButton() const { return Clicks(m_licenseButton); }
    Stream<PointerEvent> OnClickLibraryButton() const { return Clicks(m_libraryButton); }
    Stream<PointerEvent> OnClickStatisticsButton() const { return Clicks(m_statisticsButton); }

    // Deactivates the button's node but keeps the pointer, so the field and its click stream can
    // still be used afterwards.
    void HideContinueButton() { m_continueButton->GetNode().SetActive(false); }

protected:
    /// The continue button is there exactly while a run is suspended.
    void Start() override;

private:
    // The pointer is passed by value, so a stream belongs to the button that was bound at the time
    // of the call; binding another one later does not redirect it.
    static Stream<PointerEvent> Clicks(TorvButton* button) { return Core::OnLeftClickAsObservable(*button); }
};

} // namespace Torv::App::Title::View
