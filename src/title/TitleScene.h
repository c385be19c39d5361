#pragma once

#include "core/service/LocalGamesService.h"
#include "engine/scene/Node.h"
#include "title/model/TitleModel.h"
#include "title/presenter/TitlePresenter.h"

namespace Torv::App::Title {

/// The title's wiring: the presenter, its model and the views found in the scene, one of each for the scene's life.
class TitleScope {
public:
    /// Throws when the scene lacks one of the views.
    explicit TitleScope(Node& scene);

    Presenter::TitlePresenter& Resolve() { return *m_presenter; }

private:
    Model::TitleModel m_model;
    std::unique_ptr<Presenter::TitlePresenter> m_presenter;
};

/// Builds the scope on its first frame and starts the presenter.
class TitleScene : public Component {
public:
    TitleScope* Scope() const { return m_lifetimeScope.get(); }

protected:
    void Start() override;

private:
    std::unique_ptr<TitleScope> m_lifetimeScope;
};

/// The scene "Title_Mobile".
void BuildTitleScene(Node& root, LocalGamesService& gamesService);

} // namespace Torv::App::Title
