#pragma once

#include <memory>
#include <vector>

namespace Torv::App::InGame::Model {

class CharacterBase;

/// Anything that works in a facility.
class IWorker {
public:
    virtual ~IWorker() = default;

    /// The worker's share of work speed; 1 finishes a work in its work time.
    virtual float GetSkillValue() = 0;
    /// Null unless this is a walking worker.
    virtual CharacterBase* AsCharacter() { return nullptr; }
};

/// Shared, because a worker that is taken out of the run still finishes the cycle it has joined.
using WorkerList = std::vector<std::shared_ptr<IWorker>>;

} // namespace Torv::App::InGame::Model
