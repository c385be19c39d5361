/*
 * Reveals a text character by character as time is fed in, announcing each character and then the
 * end; after SetText nothing is typed until Start.
 */
#include "engine/text/Typewriter.h"

namespace Torv {

void Typewriter::SetText(const RichText& text) {
    m_text.clear();
    for (const RichCharacter& character : text.characters)
        m_text += character.code;
    m_visible = 0;
    m_typing = false;
}

void Typewriter::Start() {
    m_visible = 0;
    m_wait = 0;
    m_typing = true;
}

void Typewriter::Skip() {
    if (!m_typing)
        return;
    m_visible = static_cast<int>(m_text.size());
    m_typing = false;
    m_textShown.OnNext(Unit{});
}

void Typewriter::Advance(float seconds) {
    m_wait -= seconds;
    // A long frame reveals several characters: at 0.04 seconds each, a first step of 0.1 shows
    // three and leaves a wait of 0.02.
    while (m_typing && m_wait <= 0 && m_visible < std::ssize(m_text)) {
        m_wait += secondsPerCharacter;
        const char32_t character = m_text[m_visible++];
        m_characterVisible.OnNext(character);
    }
    if (m_visible == std::ssize(m_text))
        Skip();
}

} // namespace Torv
