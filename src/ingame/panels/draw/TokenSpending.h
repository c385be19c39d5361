#pragma once

#include "core/run/ResourceType.h"
#include "engine/runtime/Task.h"

/// What the choice screens need of their neighbours on the HUD and the board, in one place.
namespace Torv::App::InGame::View {

class TokenView;
class RewordEffectManager;
class TileInfoPanelView;

TokenView* FindTokenView();
RewordEffectManager* FindRewordEffectManager();
TileInfoPanelView* FindTileInfoPanelView();

/// Shows one spent token in place at its HUD counter, then lowers that counter by one. The model has already paid.
Task<> SpendTokenTask(RewordEffectManager* effects, TokenView* tokens, Data::TokenType type);

/// Closes the tile info panel, when there is one.
void ClosePanel(TileInfoPanelView* panel);

} // namespace Torv::App::InGame::View
