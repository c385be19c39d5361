#pragma once

#include "engine/scene/Node.h"

namespace Torv::App::InGame::View {

class CharacterCountView;

/// The facility, ground, worker and state-icon templates. Safe to call more than once.
void RegisterSceneryTemplates();

/// The backdrop behind the board and the workers' layer above it, under a canvas-sized root.
void BuildScenery(Node& root, CharacterCountView& countView);

/// The worker counter in its area of the left column.
CharacterCountView& BuildCharacterCount(Node& root);

/// The picture of a worker figure (1 to 8) in one pose: "Down0", "Down1", "Up0", "Up1", "Side0", "Side1", "Work0",
/// "Work1".
std::string WorkerSpriteAddress(int figure, const std::string& pose);

} // namespace Torv::App::InGame::View
