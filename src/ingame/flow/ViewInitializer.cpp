#include "ingame/flow/ViewInitializer.h"

namespace Torv::App::InGame::View {

Task<> ViewInitializer::InitializeViewTask() {
    co_return;
}

} // namespace Torv::App::InGame::View
