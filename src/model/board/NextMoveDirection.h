#pragma once

namespace Torv::App::InGame::Model {

/// The forced direction of a worker's next step.
enum class NextMoveDirection { Up, Down, Right, Left, None };

} // namespace Torv::App::InGame::Model
