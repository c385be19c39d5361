#pragma once

#include "engine/widgets/Label.h"

namespace Torv::App::InGame::View {

/// The HUD's count of workers.
class CharacterCountView : public Component {
public:
    explicit CharacterCountView(Label& characterCountTexts) : m_characterCountTexts(characterCountTexts) {}

    void SetCount(int count);
    /// `current` changes at once; the text follows when the number's hop ends.
    Task<> AddCountTask(int count);
    Task<> SubCountTask(int count);

    int current = 0;
    Label& Text() const { return m_characterCountTexts; }

private:
    Task<> JumpTask();

    Label& m_characterCountTexts;
};

} // namespace Torv::App::InGame::View
