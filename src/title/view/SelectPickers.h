#pragma once

#include "core/settings/DevelopmentLevelSetting.h"
#include "core/settings/LevelSetting.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "ui/widgets/TorvButton.h"

/// The town and level pickers of the game-mode window, with their step dots and item cards.
namespace Torv::App::Title::View {

/// A row of dots, one lit.
class SelectStepUI : public Component {
public:
    std::vector<Node*> m_stepRootList;
    std::vector<Node*> m_stepList;

    /// Shows the first `count` dots, all of them when `count` is larger.
    void Setup(int count);
    void SetActiveStep(int index);
};

/// A small picture of an item or a development level, whose description shows while the pointer is over it.
class OutGameItemUI : public Component {
public:
    static constexpr const char* k_address = "Prefabs/OutGameItemUI.prefab";

    Image* m_itemImage = nullptr;
    Label* m_descriptionText = nullptr;
    Node* m_descriptoinWindow = nullptr;

    Task<> SetupTask(std::string itemID, CancellationToken token);
    Task<> SetupTask_DevelopmentLevelUI(const Settings::DevelopmentLevelSetting::DevelopmentLevelData* data,
                                        CancellationToken token);

protected:
    void Start() override;
};

/// Steps through the towns of the town table. Each new set-up cancels the one before it.
class SelectTownUI : public Component {
public:
    Image* m_townImage = nullptr;
    Label* m_nameText = nullptr;
    Node* m_developmentLevelRoot = nullptr;
    Node* m_defaultItemRoot = nullptr;
    TorvButton* m_NextButton = nullptr;
    TorvButton* m_PrevButton = nullptr;
    SelectStepUI* m_selectStep = nullptr;
    Node* m_isClearImage = nullptr;
    Settings::GameLevelType m_gameLevelType = Settings::GameLevelType::Normal;

    /// The index asked for by the arrows, not wrapped.
    Stream<int> OnUpdateTown() const { return m_onUpdateTownSubject; }
    Task<> SetupTask(int index);
    std::string GetTownID() const;
    Task<> SetupItemTask(CancellationToken token);
    Task<> SetupDevelopmentLevelTask(CancellationToken token);

protected:
    void Start() override;

private:
    /// Builds a card under `root` and only then removes the old ones there.
    Task<> ReplaceCardTask(Node* root, std::string itemID,
                           const Settings::DevelopmentLevelSetting::DevelopmentLevelData* level,
                           CancellationToken token);

    int m_townIndex = 0;
    Lifetime m_cts;
    Subject<int> m_onUpdateTownSubject;
};

/// Steps through the levels of one type in a town, up to what may be chosen.
class SelectLevelUI : public Component {
public:
    Image* m_levelImage = nullptr;
    Label* m_levelImageText = nullptr;
    Label* m_levelText = nullptr;
    Label* m_descriptionText = nullptr;
    Node* m_levelItemRoot = nullptr;
    /// Names the items of a level that has some.
    Node* m_levelItemCaption = nullptr;
    TorvButton* m_NextButton = nullptr;
    TorvButton* m_PrevButton = nullptr;
    SelectStepUI* m_selectStep = nullptr;
    Node* m_isClearImage = nullptr;
    Settings::GameLevelType m_gameLevelType = Settings::GameLevelType::Normal;

    Stream<int> OnUpdateLevel() const { return m_onUpdateLevelSubject; }
    int LevelIndex() const { return m_levelIndex; }
    /// The index is brought into the range that may be chosen.
    Task<> SetupTask(int index, std::string townID, bool isLock);
    std::string GetLevelID() const;
    Task<> SetupItemTask(CancellationToken token);
    Task<OutGameItemUI*> SetupItemTask(std::string id, int index, CancellationToken token);

protected:
    void Start() override;

private:
    int m_levelIndex = 0;
    std::optional<LiveText> m_formatImageText;
    Lifetime m_cts;
    std::vector<const Settings::LevelSetting::LevelData*> m_levelDataList;
    std::vector<Handle<OutGameItemUI>> m_itemList;
    Subject<int> m_onUpdateLevelSubject;
};

} // namespace Torv::App::Title::View
