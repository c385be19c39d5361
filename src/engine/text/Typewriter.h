#pragma once

#include "engine/runtime/Stream.h"
#include "engine/text/RichText.h"

namespace Torv {

/// Reveals a text character by character. It only counts: TypewriterLabel shows the result.
class Typewriter {
public:
    float secondsPerCharacter = 0.03f;

    /// Takes a text and waits, with nothing visible, for Start.
    void SetText(const RichText& text);
    /// Types from the first character. Even an empty text is announced from a later Advance, never from here.
    void Start();
    /// Shows the rest at once, without OnCharacterVisible. Does nothing unless typing.
    void Skip();
    void Advance(float seconds);

    bool IsTyping() const { return m_typing; }
    int VisibleCount() const { return m_visible; }

    Stream<char32_t> OnCharacterVisible() { return m_characterVisible.AsStream(); }
    /// Once per Start, when the whole text is visible.
    Stream<Unit> OnTextShown() { return m_textShown.AsStream(); }

private:
    std::u32string m_text;
    int m_visible = 0;
    float m_wait = 0;
    bool m_typing = false;
    Subject<char32_t> m_characterVisible;
    Subject<> m_textShown;
};

} // namespace Torv
