/*
 * Moves one worker over the board and shows its temporary state icons. Setup and StageStartTask
 * leave it at its start position with scale 0, MoveStart_StageFirst brings it into view, and
 * StageEndTask fades it out and drops its icons. Moves share `m_tweener`, so a new one first ends
 * the one before. `m_cts` exists only between a stage's start and end, and the walk back and the
 * icon loads depend on it. Code that resumes after a wait checks a handle before it touches
 * members.
 */
#include "ingame/board/scenery/CharacterView.h"

#include "core/settings/TileSetting.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/AssetCatalogue.h"
#include "ui/assets/AssetLoadUtility.h"

namespace Torv::App::InGame::View {
namespace {

const Settings::TileSetting& Board() {
    // Static, so that the reference returned without a loaded setting stays valid.
    static const Settings::TileSetting k_empty;
    const auto* setting = Settings::TileSetting::Instance();
    return setting ? *setting : k_empty;
}

// An index outside the list gives cell (0, 0) instead of reading past the end.
Vec2Int PositionAt(const std::vector<Vec2Int>& positions, int index) {
    return index >= 0 && index < std::ssize(positions) ? positions[static_cast<std::size_t>(index)] : Vec2Int{};
}

} // namespace

std::string MoveClipName(MoveDir dir) {
    // The order must match the values of MoveDir, which index this array.
    constexpr const char* names[] = {"MoveUp", "MoveDown", "MoveLeft", "MoveRight"};
    return names[static_cast<int>(dir)];
}

CharacterView::CharacterView(SpriteRenderer& sprite, ClipPlayer& animation, Node& iconParent)
    : m_sprite(sprite), m_animation(animation), m_iconParent(iconParent) {}

// Turns a cell into a world position. Rows count downwards while world y grows upwards, hence the
// swapped subtraction. The halves are integer divisions: with a TileWidth of 7, column 3 lies at
// TileOffset.x and column 4 one TileSize to its right.
Vec2 CharacterView::CalcPos(Vec2Int pos) {
    const auto& board = Board();
    const float size = board.TileSize;
    return {size * static_cast<float>(pos.x - board.TileWidth / 2) + board.TileOffset.x,
            size * static_cast<float>(board.TileHeight / 2 - pos.y) + board.TileOffset.y + board.CharacterYOffset};
}

void CharacterView::Setup(int startPosIndex, int index) {
    m_startPosIndex = startPosIndex;
    GetNode().SetWorldPosition(CalcPos(PositionAt(Board().StartCharacterPostionIndex, startPosIndex)));
    m_cts.emplace();
    GetNode().SetScale(0);
    // The picture stays where the template puts it; the manager draws workers on one height in the order in which
    // they came, so `index` needs no offset here.
    (void)index;
}

Task<> CharacterView::MoveTask(Vec2Int pos, MoveDir dir, float time) {
    m_animation.Play(MoveClipName(dir));
    // Finishes the previous move first, so that this one starts from that move's target cell and
    // not from a point between cells.
    m_tweener.Complete();
    m_tweener = Tweens::WorldPosition(GetNode(), CalcPos(pos), time).SetEase(Ease::Linear);
    co_await m_tweener;
}

Task<> CharacterView::MoveStart_StageFirst(Vec2Int pos, MoveDir dir, float time) {
    m_animation.Play(MoveClipName(dir));
    m_tweener.Complete();
    // The local copy keeps this wait on its own move even if `m_tweener` is replaced meanwhile.
    const Tween move = m_tweener = Tweens::WorldPosition(GetNode(), CalcPos(pos), time).SetEase(Ease::Linear);
    // Grows from the scale of 0 left by the setup, over the same time as the move.
    Tweens::Scale(GetNode(), 1, time);
    GetNode().SetActive(true);
    co_await move;
}

Task<> CharacterView::WorkStartTask(Vec2 workPos) {
    // Killed, not completed: the position is set directly below, and a move still running would
    // overwrite it.
    m_tweener.Kill();
    GetNode().SetWorldPosition(workPos);
    const Handle<CharacterView> self(this);
    co_await Tweens::Scale(GetNode(), m_workSize, m_workScaleTime);
    if (self)
        m_animation.Play(k_workClip);
}

Task<> CharacterView::WorkEndTask() {
    co_await Tweens::Scale(GetNode(), 1, 0.2f);
}

Task<> CharacterView::StageEndTask() {
    m_tweener.Kill();
    const Handle<CharacterView> self(this);
    co_await Tweens::Tint(m_sprite, Color{1, 1, 1, 0}, m_stageEndFadeTime).SetUnscaled();
    if (!self)
        co_return;
    GetNode().SetActive(false).SetScale(1);
    // From here until the next stage start, GoToStartPositionTask and AddStateIconTask return at
    // once.
    m_cts.reset();
    for (const auto& [id, icon] : m_iconList) {
        // An entry without a node is still loading. Clearing the list makes that load destroy its
        // own icon when it finishes.
        if (icon.node)
            icon.node->Destroy();
    }
    m_iconList.clear();
}

Task<> CharacterView::StageStartTask() {
    GetNode().SetScale(0);
    GetNode().SetWorldPosition(CalcPos(PositionAt(Board().StartCharacterPostionIndex, m_startPosIndex)));
    // Undoes the fade to alpha 0 from the stage's end.
    m_sprite.SetColor({1, 1, 1, 1});
    GetNode().SetActive(false);
    m_cts.reset();
    m_cts.emplace();
    co_return;
}

// Walks cell by cell to the worker's first cell, columns before rows, then takes one last step to
// its start position. From (2, 5) with the first cell at (4, 4) it passes (3, 5), (4, 5) and (4,
// 4).
Task<> CharacterView::GoToStartPositionTask(Vec2Int currentPos) {
    if (!m_cts)
        co_return;
    // Taken once at the beginning, because `m_cts` may be replaced by another stage's during the
    // walk.
    const CancellationToken token = m_cts->Token();
    const Handle<CharacterView> self(this);
    const Vec2Int first = PositionAt(Board().FirstCharacterPostionIndex, m_startPosIndex);
    const Vec2Int start = PositionAt(Board().StartCharacterPostionIndex, m_startPosIndex);
    Vec2Int current = currentPos;
    constexpr float k_stepTime = 0.25f;
    while (true) {
        Vec2Int next = current;
        if (current.x != first.x || current.y != first.y) {
            MoveDir dir = MoveDir::Up;
            if (current.x < first.x) {
                ++next.x;
                dir = MoveDir::Right;
            } else if (current.x > first.x) {
                --next.x;
                dir = MoveDir::Left;
            } else if (current.y < first.y) {
                ++next.y;
                dir = MoveDir::Down;
            } else {
                --next.y;
            }
            co_await MoveTask(next, dir, k_stepTime);
        } else {
            if (current.x == start.x && current.y == start.y)
                co_return;
            MoveDir dir = MoveDir::Up;
            if (current.x < start.x)
                dir = MoveDir::Right;
            else if (current.x > start.x)
                dir = MoveDir::Left;
            else if (current.y < start.y)
                dir = MoveDir::Down;
            // One step of the same length in time, however far the start position lies from the
            // first cell.
            co_await MoveTask(start, dir, k_stepTime);
            co_return;
        }
        // `self` is tested first: after the wait the view may be gone, and the next round uses its
        // members.
        if (!self || token.IsCancelled())
            co_return;
        current = next;
    }
}

Task<> CharacterView::AddStateIconTask(Data::UpdateCharacterTemporarilyStateArgs args) {
    if (m_iconList.contains(args.ID) || !m_cts)
        co_return;
    const CancellationToken token = m_cts->Token();
    if (!AssetCatalogue::Instance().HasTemplate(k_iconTemplate)) {
        Log::Warning("CharacterView: there is no template {}", k_iconTemplate);
        co_return;
    }
    // Taken before the loads, so that a second show of the same state while this one loads adds nothing.
    const std::uint64_t show = ++m_lastShow;
    m_iconList[args.ID] = {show, {}};
    const Handle<CharacterView> self(this);
    Node* icon = co_await Core::AssetLoadUtility::SafeInstantiateAsync(k_iconTemplate, &m_iconParent);
    if (!self)
        co_return;
    if (!icon) {
        // Erases only its own entry; a newer show of the same state may have taken the ID
        // meanwhile.
        if (IsCurrentShow(args.ID, show))
            m_iconList.erase(args.ID);
        co_return;
    }
    const Handle<Node> handle(icon);
    // Hidden until its sprite has loaded, so the template's own picture does not flash up.
    icon->SetActive(false);
    const auto type = static_cast<std::size_t>(args.Type);
    if (Image* image = icon->Get<Image>(); image && type < m_iconImages.size())
        co_await Core::LoadSpriteTask(*image, m_iconImages[type]);
    if (!self || !handle)
        co_return;
    // Released at once when the stage ended, or this show was hidden, while it loaded.
    if (token.IsCancelled() || !IsCurrentShow(args.ID, show)) {
        handle->Destroy();
        co_return;
    }
    handle->SetActive(true);
    m_iconList[args.ID].node = handle;
}

// Tells whether a load still owns its entry. If a state is shown as show 1, removed and shown
// again as show 2, the first load finds 2 under its ID and discards its icon.
bool CharacterView::IsCurrentShow(Data::TemporaryStateID id, std::uint64_t show) const {
    const auto found = m_iconList.find(id);
    return found != m_iconList.end() && found->second.show == show;
}

void CharacterView::RemoveStateIcon(const Data::UpdateCharacterTemporarilyStateArgs& args) {
    const auto found = m_iconList.find(args.ID);
    if (found == m_iconList.end())
        return;
    if (found->second.node)
        found->second.node->Destroy();
    // Erasing the entry also covers an icon still loading, which then finds its show gone.
    m_iconList.erase(found);
}

} // namespace Torv::App::InGame::View
