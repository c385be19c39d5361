#pragma once

#include "core/settings/DevelopmentLevelSetting.h"
#include "engine/runtime/Lifetime.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ingame/ViewInterfaces.h"
#include "ui/widgets/MouseOver.h"
#include "ui/widgets/TorvButton.h"

namespace Torv::App::InGame::View {

class RewordEffectManager;

/// One development level on the gauge: its picture, and its commentary on hover.
class DevelopmentLevelIcon : public Component {
public:
    DevelopmentLevelIcon(Image& icon, MouseOverCommentaryText* mouseOverText)
        : m_icon(icon), m_mouseOverText(mouseOverText) {}

    Task<> SetupTask(const Settings::DevelopmentLevelData* data);

private:
    Image& m_icon;
    MouseOverCommentaryText* m_mouseOverText;
};

/// The HUD gauge of the run's development level: a row of the town's level icons, a cursor that slides to the current
/// level and stops at the end of the row, lit icons for the active abilities, and a counter.
class DevelopmentLevelView : public Component, public Presenter::IDevelopmentLevelViewUpdater {
public:
    struct Parts {
        Label* developmentLevelCountTexts = nullptr;
        Node* cursorImage = nullptr;
        float oneGageMoveSize = 0;
        /// The cursor never goes further than this.
        float trackLength = 0;
        std::vector<DevelopmentLevelIcon*> iconList;
        std::vector<DevelopmentLevelIcon*> activeIconList;
        Node* descriptionWindowRoot = nullptr;
        TorvButton* frameButton = nullptr;
    };

    explicit DevelopmentLevelView(Parts parts) : m_parts(std::move(parts)) {}

    /// The icons of the run's town.
    Task<> SetupTask();
    Task<> OnUpdateDevelopmentLevelTask(Data::UpdateDevelopmentLevelArgs args) override;

    void OnPointerEnter();
    void OnPointerExit();

    int CurrentDisplayLevel() const { return m_currentDisplayLevel; }
    /// The cursor's place for a level: level 0 at 0, and no further than the end of the track.
    float CursorX(int level) const;
    const Parts& GetParts() const { return m_parts; }

protected:
    void Awake() override;

private:
    Parts m_parts;
    int m_currentDisplayLevel = 0;
    Tween m_cursorMoveTweener;
    Vec2 m_textPostion{};
    Lifetime m_cts;
    RewordEffectManager* m_rewordEffectManager = nullptr;
};

/// The gauge in the game's look, in the HUD's development-level area.
DevelopmentLevelView& AddDevelopmentLevelView(Node& parent);

} // namespace Torv::App::InGame::View
