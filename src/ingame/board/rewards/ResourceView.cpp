/*
 * Keeps a running count for each resource and writes it to that resource's text, if there is one.
 */
#include "ingame/board/rewards/ResourceView.h"

#include "core/run/PlayData.h"
#include "core/save/UserData.h"

namespace Torv::App::InGame::View {

void ResourceView::Setup() {
    const auto* playData = Data::PlayData::Instance();
    const UserData* userData = UserData::Instance();
    if (!playData || !playData->IsContinue || !userData || !userData->InterruptionData)
        return;
    const auto& saved = userData->InterruptionData->resourceCount;
    // Stops at the shorter of the two lists; counts without a saved value stay as they are.
    for (std::size_t i = 0; i < saved.size() && i < m_counts.size(); ++i) {
        m_counts[i] = saved[i];
        if (m_resourceCountTexts[i])
            m_resourceCountTexts[i]->SetValue(m_counts[i]);
    }
}

void ResourceView::AddCount(ResourceType type, const BigInteger& count) {
    const std::size_t index = Core::ToIndex(type);
    if (index >= m_counts.size())
        return;
    // Counted even without a text to show it.
    m_counts[index] += count;
    if (m_resourceCountTexts[index])
        m_resourceCountTexts[index]->SetValue(m_counts[index]);
}

} // namespace Torv::App::InGame::View
