#pragma once

#include "ingame/ViewInterfaces.h"
#include "ingame/board/scenery/CharacterCountView.h"
#include "ingame/board/scenery/CharacterView.h"

#include <vector>

namespace Torv::App::InGame::View {

class TileViewManager;

/// The workers of the scene, one view per worker in the model's order, and their counter.
class CharacterViewManager : public Component, public Presenter::ICharacterViewUpdater {
public:
    static constexpr int k_templateCount = 8;
    /// "Prefabs/Character/Character01.prefab" to "…08.prefab".
    static std::string TemplateAddress(int number);

    explicit CharacterViewManager(CharacterCountView& characterCountView) : m_characterCountView(characterCountView) {}

    Task<> AddCharacterTask(Data::AddCharacterArgs args) override;
    Task<> UpdateCharacterTask(Data::UpdateCharacterArgs args) override;
    Task<> UpdateTemporarilyStateTask(Data::UpdateCharacterTemporarilyStateArgs args) override;

    /// Sets the counter to the workers the run starts its current stage with.
    Task<> SetupTask();
    Task<> StageStartTask();
    Task<> StageEndTask();
    void RemoveCharacter(CharacterView& chara);

    int CharacterCount() const { return static_cast<int>(m_characters.size()); }
    CharacterView* Character(int index) const;
    const std::vector<std::string>& TemplatePool() const { return m_characterPrefabList; }

protected:
    void OnAttach() override;
    void Awake() override;
    void LateUpdate() override;

private:
    /// Starts `step` on every worker at once; completes when all have.
    Task<> EveryCharacterTask(Task<> (CharacterView::*step)());
    Task<> RemoveTask(Handle<CharacterView> view, Vec2Int position);
    /// Where a worker stands while it works in that cell's facility.
    Vec2 WorkPosition(Vec2Int cell) const;

    TileViewManager* m_tileManager = nullptr;
    CharacterCountView& m_characterCountView;
    std::vector<Handle<CharacterView>> m_characters;
    std::vector<std::string> m_characterPrefabList;
};

} // namespace Torv::App::InGame::View
