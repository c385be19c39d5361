/*
 * Sets the worker count directly, or changes it by a delta and hops the text before rewriting it.
 */
#include "ingame/board/scenery/CharacterCountView.h"

#include "engine/scene/Tween.h"

namespace Torv::App::InGame::View {

void CharacterCountView::SetCount(int count) {
    current = count;
    m_characterCountTexts.SetText(std::to_string(count));
}

Task<> CharacterCountView::AddCountTask(int count) {
    current += count;
    return JumpTask();
}

Task<> CharacterCountView::SubCountTask(int count) {
    current -= count;
    return JumpTask();
}

Task<> CharacterCountView::JumpTask() {
    Node& node = m_characterCountTexts.GetNode();
    co_await Tweens::Jump(node, node.AnchoredPosition(), 20, 1, 0.3f).SetEase(Ease::OutQuad).SetUnscaled();
    // Reads `current` after the hop, so overlapping changes of +2 and -1 from 5 both end by
    // writing 6.
    m_characterCountTexts.SetText(std::to_string(current));
}

} // namespace Torv::App::InGame::View
