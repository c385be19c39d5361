#pragma once

#include "ingame/flow/tutorial/SimpleDialogue.h"
#include "ingame/flow/tutorial/TutorialSections.h"
#include "model/run/ITutorialDialogueView.h"

namespace Torv::App::InGame::View {

class TileViewManager;

/// Plays the tutorial's dialogues: a balloon that types each page over a dark overlay with a spotlight, while the game
/// is paused. Callers name a dialogue by key and await it.
///
/// Dialogues take turns: one that is asked for while another plays waits for it, and one that is held (played with
/// manualEndDialogue) is closed before the next one shows. However the calls overlap, the view holds at most one
/// pause, and it is removed when the last page of an ordinary dialogue is dismissed or a held one is closed.
class TutorialDialogueView : public Component, public Model::ITutorialDialogueView {
public:
    struct Parts {
        Node* rootRect = nullptr;
        /// The spotlight: its anchored position and size are the hole's.
        Node* unmaskRect = nullptr;
        Node* maskParentRect = nullptr;
        /// Blocks the whole screen, also while the root is hidden.
        Node* blockMaskRect = nullptr;
        SimpleDialogue* dialog = nullptr;
    };

    TutorialDialogueView(Parts parts, const ScriptableDialogueSectionGroup& sectionGroup)
        : m_parts(parts), m_sectionGroup(sectionGroup) {}

    Task<> PlayDialogueTask(std::string key, bool manualEndDialogue) override;
    Task<> DelayPlayDialogueTask(std::string key, float delay, bool manualEndDialogue) override;
    /// Closes a held dialogue. Called while a held-to-be dialogue still shows its pages, it closes it after them.
    Task<> EndDialogueTask() override;

    /// Board input is switched off while pages play; may stay unset.
    void SetTileViewManager(TileViewManager* tileViewManager) { m_tileViewManager = tileViewManager; }

    bool IsPlaying() const { return m_isPlaying; }
    bool IsHeld() const { return m_isHeld; }
    /// The dialogue's pause, 0 or 1.
    int PauseCount() const { return m_hasPause ? 1 : 0; }
    /// The key of the dialogue on screen, or of the last one shown.
    const std::string& CurrentKey() const { return m_currentKey; }
    /// Dialogues asked for that have not shown yet.
    int WaitingCount() const { return m_waiting; }
    const Parts& GetParts() const { return m_parts; }

protected:
    void Start() override;

private:
    Task<> InternalPlayDialogTask(std::string key, bool manualEndDialogue);
    Task<> CloseTask();
    void UpdateBlocker();

    Parts m_parts;
    const ScriptableDialogueSectionGroup& m_sectionGroup;
    TileViewManager* m_tileViewManager = nullptr;
    bool m_isPlaying = false;
    bool m_isHeld = false;
    /// Pages are playing, or a dialogue is closing: the next one waits.
    bool m_isBusy = false;
    bool m_hasPause = false;
    int m_waiting = 0;
    /// The dialogue on screen, and one whose close was asked for before its last page.
    int m_current = 0;
    int m_closeRequested = -1;
    int m_nextId = 0;
    std::string m_currentKey;
    Lifetime m_life;
};

/// The dialogue layer of the in-game scene, above everything else.
TutorialDialogueView& BuildTutorialDialogueView(Node& root);

} // namespace Torv::App::InGame::View
