#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::App::Title::View {

/// Six figures computed from the save data at each opening.
class StatisticsView : public Component {
public:
    Node* m_root = nullptr;
    Node* m_windowRoot = nullptr;
    std::array<Label*, 6> m_valueTexts{};
    TorvButton* m_closeButton = nullptr;

    /// Runs until the close button. A second call while open returns at once.
    Task<> ShowStatisticsTask();
    void SetupStatisticsData();
    bool IsOpen() const { return m_isOpen; }

protected:
    void OnAttach() override;

private:
    bool m_isOpen = false;
};

/// A caption and a value; nothing uses it.
class StatisticsItem : public Component {
public:
    Label* m_titleText = nullptr;
    Label* m_valueText = nullptr;

    void Setup() {}
};

} // namespace Torv::App::Title::View
