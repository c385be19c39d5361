#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/text/Typewriter.h"
#include "engine/widgets/Label.h"

namespace Torv {

/// Types a label's text in unscaled time, so it goes on during a pause. It rests while its node is hidden.
class TypewriterLabel : public Component {
public:
    explicit TypewriterLabel(Label& label) : m_label(label) {}

    /// Hands the text to the label, with nothing of it visible until `StartTyping`. After a change of locale, a text
    /// that has begun to show is shown whole in the new one.
    void SetText(LiveText text) {
        m_label.SetText(std::move(text));
        m_writer.SetText(m_label.Parsed());
        Show();
    }

    void StartTyping() {
        m_writer.Start();
        Show();
    }

    void Skip() {
        m_writer.Skip();
        Show();
    }

    void SetSecondsPerCharacter(float seconds) { m_writer.secondsPerCharacter = seconds; }
    bool IsTyping() const { return m_writer.IsTyping(); }
    Stream<char32_t> OnCharacterVisible() { return m_writer.OnCharacterVisible(); }
    Stream<> OnTextShown() { return m_writer.OnTextShown(); }

protected:
    void OnAttach() override {
        Localization::OnChanged().Subscribe([this] { Follow(); }).AddTo(Life());
    }

    void Update() override {
        if (!m_writer.IsTyping())
            return;
        m_writer.Advance(Time::UnscaledDeltaTime());
        Show();
    }

private:
    void Show() { m_label.visibleCharacters = m_writer.VisibleCount(); }

    void Follow() {
        const bool begun = m_writer.IsTyping() || m_writer.VisibleCount() > 0;
        m_writer.SetText(m_label.Parsed());
        if (begun) {
            m_writer.Start();
            m_writer.Skip();
        }
        Show();
    }

    Label& m_label;
    Typewriter m_writer;
};

} // namespace Torv
