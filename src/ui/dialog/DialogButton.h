/*
 * Holds the data for one dialog answer and the component that shows it and reports its clicks.
 * SystemDialog copies the data into the component each time the answers are set.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace Torv::Core {

struct DialogButtonData {
    static constexpr const char* k_decideSE = "";
    static constexpr const char* k_cancelSE = "";

    LiveText Text;
    std::string SeName;

    static DialogButtonData Create(LiveText text, std::string seName) { return {std::move(text), std::move(seName)}; }
    static DialogButtonData DecideButton(LiveText text) { return Create(std::move(text), k_decideSE); }
    static DialogButtonData CancelButton(LiveText text) { return Create(std::move(text), k_cancelSE); }
};

} // namespace Torv::Core

namespace wenrik::Core {

/// One answer of the system dialog; it sits on a button's node.
class DialogButton : public Torv::Component {
public:
    // The position of the answer in the list given to SetButtonTexts, and the result of
    // WaitClickTask when this button is clicked.
    int Index = 0;
    std::string ClickSE;

    Torv::Button& CachedButton() const { return *GetNode().Get<Torv::Button>(); }
    Torv::Stream<DialogButton*> OnClickAsObservable() {
        // The click is turned into the button itself, so that merged streams still tell which
        // answer was chosen.
        return CachedButton().OnClick().Select([this] { return this; });
    }
    void SetText(Torv::LiveText text) { GetNode().GetInChildren<Torv::Label>()->SetText(std::move(text)); }
};

} // namespace wenrik::Core
