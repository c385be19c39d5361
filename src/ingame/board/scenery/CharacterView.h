#pragma once

#include "engine/scene/ClipPlayer.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/SpriteRenderer.h"
#include "model/events/CharacterEvents.h"

#include <array>
#include <map>
#include <optional>

namespace Torv::App::InGame::View {

enum class MoveDir { Up, Down, Left, Right };

/// The clip of a move: "MoveUp", "MoveDown", "MoveLeft" or "MoveRight".
std::string MoveClipName(MoveDir dir);

/// One worker on the board. Moves and the work scaling follow the game's time scale; the stage-end fade does not.
class CharacterView : public Component {
public:
    static constexpr const char* k_iconTemplate = "Prefabs/UI/CharacterStateIcon.prefab";
    static constexpr const char* k_workClip = "Work";

    CharacterView(SpriteRenderer& sprite, ClipPlayer& animation, Node& iconParent);

    /// At its start position with zero scale, so unseen until its first move of a stage.
    void Setup(int startPosIndex, int index);
    static Vec2 CalcPos(Vec2Int pos);

    Task<> MoveTask(Vec2Int pos, MoveDir dir, float time);
    /// Walks in from the start position, growing from nothing to full size on the way.
    Task<> MoveStart_StageFirst(Vec2Int pos, MoveDir dir, float time);
    /// Snaps into the facility's slot and grows to the work size.
    Task<> WorkStartTask(Vec2 workPos);
    Task<> WorkEndTask();
    Task<> StageEndTask();
    Task<> StageStartTask();
    /// Walks home tile by tile, at 0.25 s a tile, until the stage ends.
    Task<> GoToStartPositionTask(Vec2Int currentPos);
    Task<> AddStateIconTask(Data::UpdateCharacterTemporarilyStateArgs args);
    void RemoveStateIcon(const Data::UpdateCharacterTemporarilyStateArgs& args);

    ClipPlayer& Animation() const { return m_animation; }
    SpriteRenderer& Sprite() const { return m_sprite; }
    int StartPosIndex() const { return m_startPosIndex; }
    bool HasStageToken() const { return m_cts.has_value(); }
    std::size_t StateIconCount() const { return m_iconList.size(); }

    float m_workSize = 0.8f;
    float m_workScaleTime = 0.2f;
    float m_stageEndFadeTime = 0.4f;
    std::array<std::string, 5> m_iconImages{};

private:
    SpriteRenderer& m_sprite;
    ClipPlayer& m_animation;
    Node& m_iconParent;
    Tween m_tweener;
    /// The icon of each state shown, with the number of the show that placed it. A show that finds another number in
    /// its entry once its icon has arrived was hidden meanwhile, and releases its icon itself.
    struct StateIcon {
        std::uint64_t show = 0;
        Handle<Node> node;
    };
    bool IsCurrentShow(Data::TemporaryStateID id, std::uint64_t show) const;

    std::map<Data::TemporaryStateID, StateIcon> m_iconList;
    std::uint64_t m_lastShow = 0;
    std::optional<Lifetime> m_cts;
    int m_startPosIndex = 0;
};

} // namespace Torv::App::InGame::View
