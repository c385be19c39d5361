/*
 * Passes the title's request to quit on to the engine.
 */
#include "title/model/TitleModel.h"

#include "engine/platform/Engine.h"

namespace Torv::App::Title::Model {

void TitleModel::GameEnd() {
    Engine::Instance().Quit();
}

} // namespace Torv::App::Title::Model
