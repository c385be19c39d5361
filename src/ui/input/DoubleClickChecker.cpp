#include "ui/input/DoubleClickChecker.h"

#include "engine/scene/SceneManager.h"
#include "engine/widgets/Selectable.h"

namespace Torv {
namespace {

/// Lives on the scene's root, so a scene left in the middle of a choice takes its count with it.
struct GateState : Component {
    Handle<Node> m_lastSelectObject;
    int m_needDoubleClickCount = 0;

    Task<> SelectNextFrame(Handle<Node> element) {
        co_await NextFrame();
        m_lastSelectObject = element;
    }
};

GateState& State() {
    return SceneManager::Instance().Root().GetOrAdd<GateState>();
}

} // namespace

void DoubleClickChecker::EnableDoubleClick() {
    ++State().m_needDoubleClickCount;
}

void DoubleClickChecker::DisableDoubleClick() {
    --State().m_needDoubleClickCount;
}

void DoubleClickChecker::SetSelectObject(Node* element) {
    // Selecting comes first: the element that loses the selection clears the focus.
    if (auto* control = element ? element->Get<Selectable>() : nullptr)
        control->Select();
    State().m_lastSelectObject = element;
}

void DoubleClickChecker::SetSelectObjectAsync(Node* element) {
    State().Life().Spawn(State().SelectNextFrame(element));
}

bool DoubleClickChecker::NeedDoubleClick() {
    return m_enabled && State().m_needDoubleClickCount > 0;
}

bool DoubleClickChecker::IsDoubleClick(const Node& targetObject) {
    return !NeedDoubleClick() || State().m_lastSelectObject.Get() == &targetObject;
}

bool DoubleClickChecker::IsNotFocus(const Node& targetObject) {
    return !NeedDoubleClick() || State().m_lastSelectObject.Get() != &targetObject;
}

} // namespace Torv
