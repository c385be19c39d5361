/*
 * Keeps a list of worker handles whose positions are the character indices in the update
 * arguments, and turns those updates into calls on the worker views. Adding a worker claims its
 * index first and fills it once a template has been instantiated. Removing one erases the index
 * before the walk home starts, so the view stays on screen after it has left the list. The counter
 * is changed apart from the list, by its own task. Draw order is taken in LateUpdate from the
 * child views, so workers that are walking home are still sorted.
 */
#include "ingame/board/scenery/CharacterViewManager.h"

#include "core/common/RandomExtensions.h"
#include "core/run/PlayData.h"
#include "core/run/RunLevel.h"
#include "core/settings/GameSetting.h"
#include "engine/runtime/Random.h"
#include "engine/scene/AssetCatalogue.h"
#include "ingame/board/rewards/RewardViews.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/board/tiles/TileViewManager.h"

#include <algorithm>

namespace Torv::App::InGame::View {
namespace {

using Data::CharacterUpdateType;

// Sideways movement wins over vertical: from (1, 1) to (2, 3) gives Right. Cell rows count
// downwards, so a larger y is Down. Two equal cells fall through to Up.
MoveDir DirectionOf(Vec2Int from, Vec2Int to) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    if (dx > 0)
        return MoveDir::Right;
    if (dx < 0)
        return MoveDir::Left;
    return dy > 0 ? MoveDir::Down : MoveDir::Up;
}

} // namespace

std::string CharacterViewManager::TemplateAddress(int number) {
    return fmt::format("Prefabs/Character/Character{:02}.prefab", number);
}

void CharacterViewManager::OnAttach() {
    for (int number = 1; number <= k_templateCount; ++number)
        m_characterPrefabList.push_back(TemplateAddress(number));
}

CharacterView* CharacterViewManager::Character(int index) const {
    if (index < 0 || index >= CharacterCount())
        return nullptr;
    return m_characters[static_cast<std::size_t>(index)].Get();
}

Task<> CharacterViewManager::SetupTask() {
    const auto* playData = Data::PlayData::Instance();
    if (!playData || playData->TownID == "RobotTown")
        co_return;
    const auto* game = Settings::GameSetting::Instance();
    // The tutorial's run starts without the default workers; its workers all come with their own count.
    int count = game && !playData->IsTuorial ? game->DefaultCharacterCount : 0;
    // Adds the workers that the played stages brought: a default of 1 and two rows with 2 and 1
    // positions make 4.
    for (const auto* row : Data::PlayedStageRows())
        count += static_cast<int>(row->AddCharacterPositions.size());
    m_characterCountView.SetCount(count);
}

Task<> CharacterViewManager::AddCharacterTask(Data::AddCharacterArgs args) {
    // The entry is appended before the template is looked up. A worker that cannot be built
    // therefore still holds its index, and those added later keep the indices that the updates
    // use.
    const auto index = static_cast<int>(m_characters.size());
    m_characters.emplace_back();

    std::string address;
    if (!m_characterPrefabList.empty()) {
        address = Core::RandomExtensions::Random(m_characterPrefabList);
        // A drawn address leaves the pool, so no template repeats until all have been used. Only
        // then does the other branch pick a number freely, and figures can look alike.
        std::erase(m_characterPrefabList, address);
    } else {
        address = TemplateAddress(Random::Range(1, k_templateCount + 1));
    }

    Node* node = AssetCatalogue::Instance().HasTemplate(address)
                     ? AssetCatalogue::Instance().Instantiate(address, &GetNode())
                     : nullptr;
    CharacterView* view = node ? node->Get<CharacterView>() : nullptr;
    // Reached both when the template is unknown and when its node carries no CharacterView. In the
    // second case the node already hangs under this one and has to be destroyed.
    if (!view) {
        Log::Warning("CharacterViewManager: there is no worker template {}", address);
        if (node)
            node->Destroy();
        co_return;
    }
    view->Setup(args.startPosIndex, index);
    m_characters[static_cast<std::size_t>(index)] = Handle<CharacterView>(view);
    // Spawned on the counter's own lifetime, so adding a worker does not wait for the count to
    // finish.
    if (args.isUpdateCount)
        m_characterCountView.Life().Spawn(m_characterCountView.AddCountTask(1));
    Log::Info("キャラ追加");
}

Task<> CharacterViewManager::UpdateCharacterTask(Data::UpdateCharacterArgs args) {
    if (args.CharacterIndex < 0 || args.CharacterIndex >= CharacterCount())
        co_return;
    const auto slot = static_cast<std::size_t>(args.CharacterIndex);
    // Copied, because the Remove branch erases the entry and still needs the view afterwards.
    const Handle<CharacterView> view = m_characters[slot];
    if (args.UpdateType == CharacterUpdateType::Remove) {
        // Erased before the walk is awaited. With three workers, removing index 1 makes the former
        // index 2 the new index 1 at once, and the stage start and end steps no longer reach the
        // one who leaves.
        m_characters.erase(m_characters.begin() + args.CharacterIndex);
        if (view)
            co_await RemoveTask(view, args.EndPosition);
        co_return;
    }
    if (!view)
        co_return;
    const MoveDir direction = DirectionOf(args.StartPosition, args.EndPosition);
    switch (args.UpdateType) {
    case CharacterUpdateType::MoveStart_StageFirst:
        co_await view->MoveStart_StageFirst(args.EndPosition, direction, args.Time);
        break;
    case CharacterUpdateType::MoveStart:
        co_await view->MoveTask(args.EndPosition, direction, args.Time);
        break;
    case CharacterUpdateType::WorkStart:
        co_await view->WorkStartTask(WorkPosition(args.EndPosition));
        break;
    case CharacterUpdateType::WorkEnd:
        co_await view->WorkEndTask();
        break;
    default:
        break;
    }
}

Task<> CharacterViewManager::RemoveTask(Handle<CharacterView> view, Vec2Int position) {
    co_await view->GoToStartPositionTask(position);
    // The view can be gone by the time the walk ends, so the handle is tested again.
    if (view)
        RemoveCharacter(*view);
}

// Leaves the list alone: on the way through UpdateCharacterTask the entry is already erased.
void CharacterViewManager::RemoveCharacter(CharacterView& chara) {
    chara.GetNode().Destroy();
    m_characterCountView.Life().Spawn(m_characterCountView.AddCountTask(-1));
}

Task<> CharacterViewManager::UpdateTemporarilyStateTask(Data::UpdateCharacterTemporarilyStateArgs args) {
    CharacterView* view = Character(args.CharacterIndex);
    if (!view)
        co_return;
    // Showing runs on the worker's own lifetime and is not awaited, while hiding acts at once. A
    // hide can thus overtake a show whose icon is still on its way.
    if (args.IsShow)
        view->Life().Spawn(view->AddStateIconTask(args));
    else
        view->RemoveStateIcon(args);
}

Task<> CharacterViewManager::StageStartTask() {
    co_await EveryCharacterTask(&CharacterView::StageStartTask);
}

Task<> CharacterViewManager::StageEndTask() {
    co_await EveryCharacterTask(&CharacterView::StageEndTask);
}

Task<> CharacterViewManager::EveryCharacterTask(Task<> (CharacterView::*step)()) {
    std::vector<Task<>> tasks;
    for (const auto& view : m_characters) {
        if (view)
            tasks.push_back((view.Get()->*step)());
    }
    return WhenAll(std::move(tasks));
}

void CharacterViewManager::Awake() {
    m_tileManager = FindSceneView<TileViewManager>(GetNode());
}

// A missing tile manager, tile or work slot each lead to the plain position of the cell.
Vec2 CharacterViewManager::WorkPosition(Vec2Int cell) const {
    TileView* tile = m_tileManager ? m_tileManager->GetTile(cell) : nullptr;
    if (Node* slot = tile ? tile->GetWokPosition() : nullptr)
        return slot->WorldPosition();
    return CharacterView::CalcPos(cell);
}

void CharacterViewManager::LateUpdate() {
    // Nearer the bottom of the screen is nearer the player: those workers are drawn last. Equal heights keep the
    // order in which the workers came.
    std::vector<CharacterView*> views = GetNode().GetAllInChildren<CharacterView>();
    // The higher worker comes first and so lies behind: y 100 sorts before y 20. The sort is not
    // stable, so without the Id comparison workers at equal height could swap places between
    // frames.
    std::ranges::sort(views, [](const CharacterView* a, const CharacterView* b) {
        const float ya = a->GetNode().WorldPosition().y;
        const float yb = b->GetNode().WorldPosition().y;
        return ya != yb ? ya > yb : a->Id() < b->Id();
    });
    // Going upwards from 0, a node moved to position i does not disturb those already placed
    // before it. Nodes that are in place are not touched.
    for (int i = 0; i < std::ssize(views); ++i) {
        if (views[static_cast<std::size_t>(i)]->GetNode().SiblingIndex() != i)
            views[static_cast<std::size_t>(i)]->GetNode().SetSiblingIndex(i);
    }
}

} // namespace Torv::App::InGame::View
