/*
 * Keeps a running count for each token type and writes it to that type's counter text. On a
 * continued run Setup loads the snapshot's counts, and AddCount then adds its deltas on top. Awake
 * separately makes the icons the ends of the token flights; a landing changes no number by itself.
 */
#include "ingame/board/rewards/TokenView.h"

#include "core/common/EnumNames.h"
#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "engine/scene/SceneManager.h"
#include "ingame/board/rewards/RewordEffectManager.h"

namespace Torv::App::InGame::View {

void TokenView::Awake() {
    auto* effects = SceneManager::Instance().Root().GetInChildren<RewordEffectManager>();
    // Without an effect manager in the scene no flight is redirected, but the counters still work.
    if (!effects)
        return;
    for (int i = 0; i < TokenTypeCount; ++i)
        effects->SetEndPosition(TrailOf(static_cast<TokenType>(i)), *m_icons[i]);
}

void TokenView::Setup() {
    const auto& interruption = UserData::Instance()->InterruptionData;
    // A fresh run leaves the counts at zero and the texts untouched.
    if (!Data::PlayData::Instance()->IsContinue || !interruption)
        return;
    for (std::size_t i = 0; i < interruption->tokenCount.size(); ++i) {
        m_counts.at(i) = interruption->tokenCount[i];
        m_resourceCountTexts.at(i)->SetValue(m_counts[i]);
    }
}

void TokenView::AddCount(TokenType type, const BigInteger& count) {
    const auto index = Core::ToIndex(type);
    m_counts.at(index) += count;
    m_resourceCountTexts.at(index)->SetValue(m_counts[index]);
}

const BigInteger& TokenView::Count(TokenType type) const {
    return m_counts.at(Core::ToIndex(type));
}

Node& TokenView::CounterNode(TokenType type) const {
    return m_resourceCountTexts.at(Core::ToIndex(type))->GetNode();
}

} // namespace Torv::App::InGame::View

namespace Torv::App::InGame::View {

Node& TokenView::IconNode(TokenType type) const {
    return *m_icons.at(Core::ToIndex(type));
}

} // namespace Torv::App::InGame::View
