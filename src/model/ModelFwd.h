#pragma once

namespace Torv::Core {}
namespace Torv::App::Settings {}
namespace Torv::App::InGame::Data {}

namespace Torv::App::InGame::Model {

// The rules are written in terms of the helpers, the master data and the records.
using namespace Torv::Core;
using namespace Torv::App::Settings;
using namespace Torv::App::InGame::Data;

class AbilityBase;
class CharacterBase;
class CharacterManager;
class DevelopmentLevelManager;
class FacilityBase;
class GameLogicContext;
class GroundBase;
class IAbilityBuilder;
class IAbilityOwner;
class IAbilityUser;
class ItemBase;
class ItemManager;
class LandTile;
class TileGrid;

} // namespace Torv::App::InGame::Model
