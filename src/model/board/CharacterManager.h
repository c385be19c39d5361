#pragma once

#include "model/board/CharacterBase.h"

namespace Torv::App::InGame::Model {

/// The run's walking workers, in creation order.
class CharacterManager {
public:
    void Setup(GameLogicContext& context);
    void Clear();

    const std::vector<std::shared_ptr<CharacterBase>>& Characters() const { return m_characters; }

    /// Whether workers ever walk in the town; the robot town has none.
    static bool HasWorkers(std::string_view townID);

    void StageStart();
    /// The new worker sets out at once during a stage, in a town that has workers.
    void AddCharacter(int startPosIndex, bool isUpdateCount);
    /// Removes the newest worker of that start position, if there is one, and tells the views.
    void RemoveCharacterWorkEnd(int startPosIndex);
    void RemoveCharacter(int index);

private:
    std::vector<std::shared_ptr<CharacterBase>> m_characters;
    GameLogicContext* m_context = nullptr;
    SubscriptionBag m_disposable;
};

} // namespace Torv::App::InGame::Model
