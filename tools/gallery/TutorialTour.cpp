/*
 * Plays the tutorial by itself, starting from the title's button, and shoots what it meets on the
 * way. A callback looks at the current screen each time it is called, does one fitting thing such
 * as a tap or a step, and returns false to be called again. It ends when the title scene is loaded
 * once more after a run, or at the limit given to StepUntil. The captured state remembers the
 * current dialogue, its page number and the names already shot.
 */
#include "Gallery.h"

#include "core/common/TimeScaleManager.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/tutorial/TutorialDialogueView.h"

#include <fmt/format.h>

#include <set>

namespace Torv {
namespace {

using App::InGame::View::TileViewManager;
using App::InGame::View::TutorialDialogueView;

// Gives null both for a missing node and for one hidden by itself or by a parent, so a non-null
// result means the node is there and active.
Node* Shown(std::string_view path) {
    Node* node = SceneManager::Instance().Find(path);
    return node && node->IsActiveInHierarchy() ? node : nullptr;
}

/// The first run of a new player: every page of every dialogue is shot once it has been typed and its spotlight has
/// settled, as "tutorial-<dialogue>-<page>"; a last page that waits for an action, once it stands alone.
const Tour k_tour("tutorial", [](Gallery& gallery) {
    Engine& engine = gallery.GetEngine();
    engine.StepUntil([] { return Shown("TitleButtons/Start") != nullptr; }, 10);
    engine.Tap(*Shown("TitleButtons/Start"));
    std::set<std::string> shot;
    int page = 0;
    std::string pageKey;
    bool isInRun = false;
    engine.StepUntil(
        [&] {
            // The title is loaded at the start as well as at the end. The flag is false until the
            // scene has been left once, so only the return to the title finishes the tour.
            if (SceneManager::Instance().IsSceneLoaded("Title_Mobile"))
                return isInRun;
            isInRun = true;
            auto* dialogue = SceneManager::Instance().FindComponent<TutorialDialogueView>();
            if (dialogue && dialogue->IsPlaying() && !dialogue->IsHeld()) {
                Node* balloon = Shown("TutorialDialogue/Root/Balloon");
                if (!balloon) {
                    engine.Step();
                    return false;
                }
                // A tap during typing is meant for the text, not for the next page; the page is
                // looked at again on a later call.
                if (dialogue->GetParts().dialog->IsTyping()) {
                    engine.Tap(*balloon);
                    engine.Step();
                    return false;
                }
                if (!dialogue->GetParts().dialog->IsWaitingForPress()) {
                    engine.Step();
                    return false;
                }
                // Numbering restarts with each dialogue: after pages 1 and 2 of one key, the first
                // page of another is 1 again.
                if (pageKey != dialogue->CurrentKey()) {
                    pageKey = dialogue->CurrentKey();
                    page = 0;
                }
                ++page;
                engine.StepSeconds(0.4f);
                // insert().second is true only for a new name, so a page met again is tapped
                // through without a second shot.
                if (const std::string name = fmt::format("tutorial-{}-{}", pageKey, page); shot.insert(name).second)
                    gallery.Shoot(name);
                engine.Tap(*balloon);
                return false;
            }
            if (dialogue && !dialogue->IsPlaying())
                pageKey.clear();
            // Once, the HUD while a round runs with no dialogue up: the tutorial's menu and records stay shut.
            if (dialogue && !dialogue->IsPlaying() && !TimeScaleManager::Instance()->IsStop() &&
                Shown("Timer/Track/Runner") && !Shown("TutorialDialogue/Root") && !Shown("TutorialDialogue/Blocker") &&
                shot.insert("tutorial-round").second)
                gallery.Shoot("tutorial-round");
            // The last page of a dialogue that waits for an action stays up, without a prompt, until the action.
            if (dialogue && dialogue->IsHeld()) {
                // Held pages are not counted in `page`, so repeated calls give the same name and
                // one shot. After two tapped pages of this dialogue the held one is 3; if the
                // dialogue has had no tapped page, it is 1.
                const int heldPage = pageKey == dialogue->CurrentKey() ? page + 1 : 1;
                if (const std::string name = fmt::format("tutorial-{}-{}", dialogue->CurrentKey(), heldPage);
                    shot.insert(name).second) {
                    engine.StepSeconds(0.4f);
                    gallery.Shoot(name);
                }
            }
            if (Shown("TileSelect/Overlay")) {
                engine.StepSeconds(0.3f);
                engine.Tap(SceneManager::Instance().FindComponent<TileViewManager>()->GetTile(2, 2)->GetNode());
                return false;
            }
            // Always takes the first card. The child count is checked because the holder can be
            // active while still empty.
            if (Node* cards = Shown("FacilitySelect/Root/Cards"); cards && cards->ChildCount() > 0) {
                engine.StepSeconds(0.5f);
                if (Node* body = cards->Child(0).Find("Body"))
                    engine.Tap(*body);
                return false;
            }
            // Comes after the overlay and card checks, so the tile is tapped for a held dialogue
            // only when neither of those is up.
            if (dialogue && dialogue->IsHeld()) {
                engine.Tap(SceneManager::Instance().FindComponent<TileViewManager>()->GetTile(2, 2)->GetNode());
                return false;
            }
            for (const char* button :
                 {"MessageWindow/Window/Message/Panel/Buttons/Button", "Shop/Root/Window/Buttons/Skip"})
                if (Node* node = Shown(button)) {
                    // At most one button is tapped per call, with the message window tried before
                    // the shop.
                    engine.Tap(*node);
                    return false;
                }
            // Nothing on screen needs an answer, so time simply moves on by one step.
            engine.Step();
            return false;
        },
        600);
});

} // namespace
} // namespace Torv
