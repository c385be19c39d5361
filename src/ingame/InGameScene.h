#pragma once

#include "engine/runtime/Lifetime.h"
#include "engine/scene/Component.h"

namespace Torv::App::InGame::Model {
class IAbilityBuilder;
class IGameLogic;
} // namespace Torv::App::InGame::Model

namespace Torv::App::InGame {

/// The composition root of a run's scene. In its first frame it builds the run's model, its flow controllers and its
/// presenter against the scene's views, and starts the presenter's set-up, which ends with the scene.
class InGameScene : public Component {
public:
    /// The builder must outlive the scene.
    explicit InGameScene(Model::IAbilityBuilder& abilityBuilder);
    ~InGameScene() override;

    /// The run's model; null before the first frame.
    Model::IGameLogic* GameLogic() const;
    /// Whether the run is set up and open to the player's ways out: from the presenter's wiring to its game end, but
    /// never while a stage end is settling the run.
    bool IsRunOpen() const;

protected:
    void Start() override;
    /// Ends the presenter's tasks and unwires it before the scene's views are torn down, so that nothing that they
    /// finish on the way out reaches the model.
    void OnDestroy() override;

private:
    struct Scope;

    Model::IAbilityBuilder& m_abilityBuilder;
    std::unique_ptr<Scope> m_scope;
    /// The presenter's set-up and the view operations that it starts.
    Lifetime m_tasks;
};

/// Fills the root of "InGame_Mobile": one node per view, placed by the in-game layout, and the scene's root object.
/// `PlayData` decides the run, as the title left it.
void BuildInGameScene(Node& root, Model::IAbilityBuilder& abilityBuilder);

} // namespace Torv::App::InGame
