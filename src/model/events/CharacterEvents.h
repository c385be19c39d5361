#pragma once

#include "engine/runtime/Geometry.h"

#include <cstdint>

namespace Torv::App::InGame::Data {

struct AddCharacterArgs {
    int startPosIndex = 0;
    /// True only when an ability adds the worker.
    bool isUpdateCount = false;
};

enum class CharacterUpdateType { MoveStart_StageFirst, MoveStart, WorkStart, WorkEnd, Remove };

struct UpdateCharacterArgs {
    int CharacterIndex = 0;
    CharacterUpdateType UpdateType{};
    /// Seconds the move takes; 0 for the other kinds, which carry the worker's tile in both positions.
    float Time = 0;
    Vec2Int StartPosition{};
    Vec2Int EndPosition{};
};

enum class CharacterTemporarilyStateType { Speed_Up, Speed_Down, Skill_Up, Skill_Down, Reward_UP };

/// Names one temporary effect, so that a view can show it and later hide it.
using TemporaryStateID = std::uint64_t;

/// Never returns the same value twice, and never 0.
inline TemporaryStateID NewTemporaryStateID() {
    static TemporaryStateID last = 0;
    return ++last;
}

struct UpdateCharacterTemporarilyStateArgs {
    TemporaryStateID ID = 0;
    bool IsShow = false;
    int CharacterIndex = 0;
    int Value = 0;
    CharacterTemporarilyStateType Type{};
};

} // namespace Torv::App::InGame::Data
