/*
 * Shoots the option menu with each of its dropdown lists open, then a system dialog, then the
 * screen wipe. The steps form one fixed sequence: a list is closed by a tap elsewhere before the
 * next one is opened, and the menu is closed before the dialog appears.
 */
#include "Gallery.h"

#include "core/text/TextTable.h"
#include "engine/widgets/Dropdown.h"
#include "ui/dialog/SystemDialog.h"
#include "ui/options/OptionMenu.h"
#include "ui/transition/WipeManager.h"

namespace Torv {
namespace {

namespace TextTable = App::TextTable;
using Core::DialogButtonData;

const Tour k_tour("system", [](Gallery& gallery) {
    Lifetime life;
    life.Spawn(App::OptionMenu::Instance()->OpenTask(true));
    gallery.Wait(0.5f);
    gallery.Shoot("options");
    gallery.Tap("OptionLanguage/Dropdown");
    gallery.Shoot("options-languages");
    // A tap outside a list only closes it.
    gallery.GetEngine().Tap(gallery.Find("OptionVibration"));
    gallery.Tap("OptionWindow/Control/Size");
    gallery.Shoot("options-window-sizes");
    gallery.GetEngine().Tap(gallery.Find("OptionVibration"));
    gallery.Tap("OptionWindow/Control/Mode");
    gallery.Shoot("options-window-modes");
    // On the full screen the size list is dimmed.
    auto& mode = *gallery.Find("OptionWindow/Control/Mode").Get<Dropdown>();
    // The mode list is still open from the tap above, so its entries count among the buttons under
    // this node. Index 1 must exist, as at() throws otherwise.
    gallery.GetEngine().Tap(mode.GetNode().GetAllInChildren<Button>().at(1)->GetNode());
    gallery.Shoot("options-full-screen");
    // Puts the first mode back, so the shots after this one are not taken with full screen
    // selected.
    mode.SetValue(0);
    life.Spawn(App::OptionMenu::Instance()->CloseTask());
    gallery.Wait(0.5f);

    // Texts are given as a lookup function plus a key, not as finished strings.
    Core::DialogManager::GetSystemDialog()
        .Setup(TextTable::Follow(TextTable::GetUIText, "ConfirmButton"),
               TextTable::Follow(TextTable::GetUIText, "ContinueDestructionText"),
               {DialogButtonData::DecideButton(TextTable::Follow(TextTable::GetUIText, "YesText")),
                DialogButtonData::DecideButton(TextTable::Follow(TextTable::GetUIText, "NoText"))})
        .Open();
    gallery.Wait(0.6f);
    gallery.Shoot("dialog");

    life.Spawn(App::WipeManager::Instance()->InTask());
    gallery.Wait(1);
    gallery.Shoot("wipe");
});

} // namespace
} // namespace Torv
