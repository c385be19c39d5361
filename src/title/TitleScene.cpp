/*
 * Connects the finished scene tree to its presenter. TitleScene finds the root and builds a
 * TitleScope on it, which looks up the views by type and hands them to the presenter; the setup
 * task then runs within the component's life.
 */
#include "title/TitleScene.h"

#include "title/library/LibraryWindowUI.h"
#include "title/view/GameSelectView.h"
#include "title/view/HistoryView.h"
#include "title/view/RankingView.h"
#include "title/view/StatisticsView.h"
#include "title/view/TitleButtonGroup.h"
#include "title/view/UnlockView.h"

namespace Torv::App::Title {
namespace {

// Turns a missing view into an error that names its type, so the gap shows at startup and not as a
// null reference later.
template <class T>
T& FindInScene(Node& scene) {
    T* found = scene.GetInChildren<T>();
    if (!found)
        throw std::logic_error(fmt::format("The title scene has no {}", boost::core::demangle(typeid(T).name())));
    return *found;
}

} // namespace

// The presenter is built from m_model, which must stay declared ahead of it: members are
// constructed in that order and destroyed in reverse.
TitleScope::TitleScope(Node& scene)
    : m_presenter(std::make_unique<Presenter::TitlePresenter>(
          m_model, FindInScene<View::TitleButtonGroup>(scene), FindInScene<View::RankingView>(scene),
          FindInScene<View::HistoryView>(scene), FindInScene<View::GameSelectView>(scene),
          FindInScene<View::StatisticsView>(scene), FindInScene<LibraryWindowUI>(scene),
          FindInScene<View::UnlockView>(scene))) {}

void TitleScene::Start() {
    Node* scene = &GetNode();
    // The views sit beside this node, not below it, so the search has to begin at the root.
    while (scene->Parent())
        scene = scene->Parent();
    m_lifetimeScope = std::make_unique<TitleScope>(*scene);
    Life().Spawn(m_lifetimeScope->Resolve().SetupTask(Life().Token()));
}

} // namespace Torv::App::Title
