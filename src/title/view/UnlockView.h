#pragma once

#include "engine/widgets/TypewriterLabel.h"
#include "ui/theme/Builders.h"

namespace Torv::App::Title::View {

/// Announces a newly opened town or the special mode, once in the life of a save, above everything on the title.
class UnlockView : public Component {
public:
    Node* m_root = nullptr;
    Image* m_bgImage = nullptr;
    TypewriterLabel* m_unlockModeText = nullptr;
    Node* m_unlockTown = nullptr;
    Image* m_townImage = nullptr;
    Label* m_townText = nullptr;
    Node* m_unlockMode = nullptr;
    Node* m_unlockImage1 = nullptr;
    Node* m_unlockImage2 = nullptr;

    /// Plays the announcement that is due, if any, and records it as soon as it stands on the screen, so that
    /// closing the game before the tap that takes it away does not make it again.
    Task<> CheckUnlockTask();
    /// Each calls `onShown` once the announcement is fully shown, before it waits for the tap.
    Task<> UnlockTownTask(std::string townID, std::function<void()> onShown = {});
    Task<> UnlockModeTask(std::function<void()> onShown = {});
    static Task<> ShowReviewAsync(CancellationToken token);

protected:
    void OnAttach() override;

private:
    Task<> FadeInTask();
    Task<> WaitForTapTask();
};

} // namespace Torv::App::Title::View
