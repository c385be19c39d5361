#pragma once

#include "core/service/LocalGamesService.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::App::Title::View {

/// The games service's own screen on this device: each town's best scores in both modes, and the achievements.
/// It opens whenever the service is asked to show its leaderboards.
class LeaderboardView : public Component {
public:
    explicit LeaderboardView(LocalGamesService& service) : m_service(service) {}

    /// Fills the window from the service and runs it until closed. Ignored while open.
    Task<> ShowTask();
    bool IsOpen() const { return m_isOpen; }

protected:
    void OnAttach() override;
    void Start() override;

private:
    void Refresh();

    LocalGamesService& m_service;
    Node* m_root = nullptr;
    Node* m_windowRoot = nullptr;
    TorvButton* m_closeButton = nullptr;
    std::vector<std::pair<Label*, Label*>> m_townScores;
    std::vector<std::pair<std::string, Node*>> m_achievementMarks;
    Label* m_achievementCount = nullptr;
    bool m_isOpen = false;
};

} // namespace Torv::App::Title::View
