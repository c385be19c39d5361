/*
 * Plays the game at random from a seed until a frame limit, a time limit or a fault ends the run.
 * Play alternates Act, which makes one move, with Notice, which reads the game afterwards, keeps
 * the tally and may fail the run. Both share m_report, whose frame count serves as the clock for
 * spells, looks and stall limits, and m_seen, the last fingerprint of the scene. Controls lists
 * what could be pressed, Look condenses it for comparison, and WayOn tries the controls in turn
 * before stillness is called a fault.
 */
#include "RandomPlayer.h"

#include "core/run/PlayData.h"
#include "core/save/UserData.h"
#include "core/settings/TownSetting.h"
#include "engine/widgets/Selectable.h"

#include <chrono>
#include <fmt/ranges.h>

namespace Torv::Testing {
namespace {

using App::InGame::Data::PlayData;

// The length of the trail that Fail prints; Note drops the oldest move beyond it.
constexpr std::size_t k_movesKept = 40;
/// A long run tells how far it has come this often.
constexpr std::int64_t k_tellFrames = 50000;
/// How many controls within reach a move chooses among: finding them all would cost more than the frames.
constexpr std::size_t k_reachable = 2;
/// A spell of sensible play starts at a move with this chance, and lasts that many frames; within it, that share of
/// the moves is sensible where a sensible move is to be made.
constexpr double k_spellChance = 1.0 / 300;
// Spell lengths are in frames, not moves.
constexpr int k_spellShortest = 20000;
constexpr int k_spellLongest = 90000;
// The rest of a spell's moves stay random, as do those where MoveSensibly finds nothing to do.
constexpr double k_sensibleShare = 0.85;

/// The part of the scene that the node belongs to: the root's child, or the root's grandchild under a holder.
std::string PlaceOf(const Node& node) {
    // Collected from the node upwards, then turned round, so that depth 0 is the root. At most
    // three names are kept: Scene/Canvas/Panel/Button gives "Scene/Canvas/Panel", and the root
    // alone gives just its own name.
    std::vector<const Node*> line;
    for (const Node* each = &node; each; each = each->Parent())
        line.push_back(each);
    std::ranges::reverse(line);
    std::string place = line.front()->Name();
    for (std::size_t depth = 1; depth < std::min<std::size_t>(line.size(), 3); ++depth)
        place += "/" + line[depth]->Name();
    return place;
}

std::string Pt(Vec2 position) {
    return fmt::format("({:.0f}, {:.0f})", position.x, position.y);
}

// The far edges are outside: x equal to k_canvasWidth is already off the canvas.
bool IsOnCanvas(Vec2 position) {
    return position.x >= 0 && position.y >= 0 && position.x < k_canvasWidth && position.y < k_canvasHeight;
}

} // namespace

// Names from the root down to the node. Siblings of one name share a path, so a path describes a
// control but need not single it out.
std::string PathOf(const Node& node) {
    std::string path = node.Name();
    for (const Node* parent = node.Parent(); parent; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

// The spell's end is an absolute frame number, which Act compares with m_report.frames.
RandomPlayer::RandomPlayer(GameSession& game, std::uint32_t seed) : m_game(game), m_random(seed) {
    // Half the games begin with a spell of sensible play.
    if (Chance(0.5))
        m_sensibleUntil = Between(k_spellShortest, k_spellLongest);
}

// The limits are tested between moves, so the last move runs to its end and may overshoot: a wait
// of 1800 frames begun at frame 8999 of 9000 ends at 10799.
RandomPlayer::Report RandomPlayer::Play(std::int64_t frames, double seconds) {
    // Errors are only collected here, as they may come in the middle of a step; Notice turns them
    // into the fault once the move is over. Messages of other levels are not kept.
    const Subscription errors = Log::Redirect([this](Log::Level level, const std::string& message) {
        if (level == Log::Level::Error)
            m_errors.push_back(message);
    });
    // The first fingerprint, so that the first Notice has something to compare with.
    m_seen = Look(Controls());
    Notice();
    const auto started = std::chrono::steady_clock::now();
    std::int64_t told = 0;
    const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started); };
    while (m_report.frames < frames && m_report.fault.empty() && elapsed().count() < seconds) {
        Act();
        Notice();
        // Moves differ in length, so the count seldom lands on a multiple; the distance from the
        // last telling is tested instead. One told at 50120 is followed by the next at 100120 or
        // later.
        if (m_report.frames - told >= k_tellFrames) {
            told = m_report.frames;
            const auto took = elapsed();
            fmt::print(
                "{} frames, {:.0f} a second, {} launches, {} scene loads, {} stages passed, deepest {}, {} level "
                "clears, {} endless stages, {} results, {} sensible moves, {} nodes now, {} at most; runs: {}\n",
                m_report.frames, static_cast<double>(m_report.frames) / took.count(), m_report.launches,
                m_report.sceneLoads, m_report.stagesPassed, m_report.deepestStage, m_report.levelClears,
                m_report.endlessStages, m_report.results, m_report.sensibleMoves, NodeCount(), m_report.mostNodes,
                fmt::join(m_report.runs, ", "));
            std::fflush(stdout);
        }
    }
    // Read once, after the loop, so a run that ended in a fault lists its cleared levels too.
    // Without save data the list stays empty.
    if (App::UserData* saves = App::UserData::TryInstance())
        for (const auto& town : App::Settings::TownSetting::Instance()->TownDataList)
            for (const std::string& level : saves->StageClearStatus.GetClearList(town.ID))
                m_report.cleared.insert(town.ID + "/" + level);
    return m_report;
}

// Walks both trees depth first, parents before children and the persistent root last. An inactive
// node, or one that takes no pointer, hides its whole subtree; a node that fails the later tests
// still has its children visited. Whether something covers a control is not asked here: callers
// hit-test the centre.
std::vector<RandomPlayer::Target> RandomPlayer::Controls() {
    std::vector<Target> found;
    SceneManager& scenes = m_game.GetEngine().Scenes();
    const auto visit = [&](const auto& self, Node& node) -> void {
        if (!node.IsActive() || !node.ReceivesPointer())
            return;
        // A listener with no Selectable counts as a control; one that has a Selectable must also
        // be interactable.
        const bool listens = node.ListensFor(PointerEventType::Click) || node.ListensFor(PointerEventType::Down);
        const Selectable* control = node.Get<Selectable>();
        const Rect rect = node.LocalRect();
        if (listens && (!control || control->IsInteractable()) && rect.Size().x > 1 && rect.Size().y > 1) {
            const Vec2 centre = node.LocalToScreen(rect.Center());
            if (IsOnCanvas(centre))
                found.push_back({&node, centre});
        }
        for (Node* child : node.Children())
            self(self, *child);
    };
    visit(visit, scenes.Root());
    visit(visit, scenes.PersistentRoot());
    return found;
}

// Counts inactive nodes as well, unlike Controls, so hidden nodes that pile up show in the figure.
int RandomPlayer::NodeCount() {
    const auto count = [](const auto& self, const Node& node) -> int {
        int sum = 1;
        for (int child = 0; child < node.ChildCount(); ++child)
            sum += self(self, node.Child(child));
        return sum;
    };
    SceneManager& scenes = m_game.GetEngine().Scenes();
    return count(count, scenes.Root()) + count(count, scenes.PersistentRoot());
}

// Condenses the scene into values that can be compared. With no PlayData, the stage and money
// fields keep their defaults.
RandomPlayer::Fingerprint RandomPlayer::Look(const std::vector<Target>& controls) {
    Fingerprint print;
    print.scene = m_game.GetEngine().Scenes().Root().Name();
    for (const Target& target : controls)
        print.controls.push_back(PathOf(*target.node));
    // Sorted, so that controls merely changing their order in the tree do not pass for a change.
    std::ranges::sort(print.controls);
    if (const PlayData* play = PlayData::TryInstance()) {
        print.stageLevel = play->StageLevel;
        print.stageTime = play->StageTime;
        print.money = play->Money.str();
    }
    return print;
}

void RandomPlayer::Act() {
    // A new spell can start only once the last has run out, so spells never overlap or lengthen
    // one another.
    if (m_report.frames >= m_sensibleUntil && Chance(k_spellChance)) {
        m_sensibleUntil = m_report.frames + Between(k_spellShortest, k_spellLongest);
        Note(fmt::format("play sensibly until frame {}", m_sensibleUntil));
    }
    // The order matters: MoveSensibly makes its move as it is called, so it must come after both
    // tests. When it returns false, a random move follows.
    if (m_report.frames < m_sensibleUntil && Chance(k_sensibleShare) && MoveSensibly()) {
        Wait(Between(0, 20));
        return;
    }
    // One roll picks the kind of move, in thousandths: 0 to 599 is a tap, 600 to 699 a double-tap,
    // 700 to 779 a drag, 780 to 819 a hold. With no control in reach, all of these fall through to
    // the tap anywhere, which otherwise takes 820 to 899.
    const int roll = Between(0, 999);
    std::vector<Target> controls;
    if (roll < 850) {
        controls = Controls();
        // A window that opens and closes again between two looks is a change too.
        Fingerprint print = Look(controls);
        if (print.controls != m_seen.controls) {
            m_seen = std::move(print);
            m_lastChange = m_report.frames;
        }
    }
    // A control that something covers is passed over, as is, mostly, leaving the game, which ends everything.
    SceneManager& scenes = m_game.GetEngine().Scenes();
    // The hit may be a child of the control, such as its label, hence IsWithin rather than
    // equality.
    const auto reachable = [&](const Target& target) {
        const Node* hit = scenes.HitTest(target.centre);
        return hit && hit->IsWithin(*target.node) && (target.node->Name() != "Exit" || Chance(0.1));
    };
    // A partial shuffle: a random control from those not yet tried is swapped into place, then
    // kept or erased. Hit tests stop as soon as two are kept. With five controls and the first
    // draw covered, four remain and the same place is drawn again. Each round either raises kept
    // or shrinks the list, so the loop ends.
    for (std::size_t kept = 0; kept < controls.size() && kept < k_reachable;) {
        std::swap(controls[kept], controls[Between(static_cast<int>(kept), static_cast<int>(controls.size()) - 1)]);
        if (reachable(controls[kept]))
            ++kept;
        else
            controls.erase(controls.begin() + static_cast<std::ptrdiff_t>(kept));
    }
    // Cuts off the controls that were never hit-tested, so pick can return only checked ones.
    controls.resize(std::min(controls.size(), k_reachable));
    const auto pick = [&]() -> const Target& { return controls[Between(0, static_cast<int>(controls.size()) - 1)]; };
    const auto on = [&](const Target& target) { return fmt::format("{} {}", PathOf(*target.node), Pt(target.centre)); };

    if (roll < 600 && !controls.empty()) {
        const Target& target = pick();
        // The place and the note are taken before the tap, since the tap may destroy the node they
        // read.
        m_report.places.insert(PlaceOf(*target.node));
        Note("tap " + on(target));
        Tap(target.centre);
    } else if (roll < 700 && !controls.empty()) {
        const Target& target = pick();
        const int gap = Between(0, 12);
        Note(fmt::format("double-tap {} {} frames apart", on(target), gap));
        Tap(target.centre);
        Wait(gap);
        // Uses the stored centre, not the node, which the first tap may have removed.
        Tap(target.centre);
    } else if (roll < 780 && !controls.empty()) {
        const Target& target = pick();
        // The second pick may return the same control, which makes a drag onto itself.
        const Vec2 to = Chance(0.5) && controls.size() > 1 ? pick().centre : Anywhere();
        const int frames = Between(1, 30);
        Note(fmt::format("drag from {} to {} in {} frames", on(target), Pt(to), frames));
        Drag(target.centre, to, frames);
    } else if (roll < 820 && !controls.empty()) {
        const Target& target = pick();
        const int frames = Between(20, 120);
        Note(fmt::format("hold {} for {} frames", on(target), frames));
        // A drag that ends where it starts: the pointer stays down without moving.
        Drag(target.centre, target.centre, frames);
    } else if (roll < 900) {
        const Vec2 position = Anywhere();
        const int gap = Between(0, 12);
        const bool isDouble = Chance(0.3);
        Note(fmt::format("{} anywhere {}", isDouble ? "double-tap" : "tap", Pt(position)));
        Tap(position);
        if (isDouble) {
            Wait(gap);
            Tap(position);
        }
    } else if (roll < 940) {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        const int frames = Between(1, 40);
        Note(fmt::format("drag anywhere from {} to {} in {} frames", Pt(from), Pt(to), frames));
        Drag(from, to, frames);
    } else if (roll < 955) {
        const Vec2 position = Anywhere();
        const auto button = Chance(0.5) ? PointerButton::Right : PointerButton::Middle;
        Note(fmt::format("tap with button {} at {}", static_cast<int>(button), Pt(position)));
        Tap(position, button);
    } else if (roll < 965) {
        const Vec2 position = Anywhere();
        const Vec2 notches{0, static_cast<float>(Between(-3, 3))};
        Note(fmt::format("scroll {} at {}", notches.y, Pt(position)));
        // Scroll takes no position, so the pointer is moved there first.
        m_game.GetEngine().Scenes().Pointer().Move(position);
        m_game.GetEngine().Scenes().Pointer().Scroll(notches);
        Wait(1);
    } else if (roll < 967 && Chance(0.2)) {
        // Two rolls in a thousand, and then one time in five: about one random move in 2500. The
        // other four times it becomes a wait.
        Relaunch("quit and launch again");
        return;
    } else {
        const int frames = Chance(0.8) ? Between(30, 240) : Between(240, 1800);
        Note(fmt::format("wait {} frames", frames));
        Wait(frames);
        return;
    }
    // Players tap in quick bursts, with an odd pause.
    Wait(Chance(0.85) ? Between(0, 20) : Between(20, 180));
}

// Tap, Drag and Wait add the frames they take to the report. The limits and stall clocks read that
// count, so it must keep pace with what the engine steps.
void RandomPlayer::Tap(Vec2 position, PointerButton button) {
    m_game.GetEngine().Tap(position, button);
    m_report.frames += 3;
}

void RandomPlayer::Drag(Vec2 from, Vec2 to, int frames) {
    m_game.GetEngine().Drag(from, to, frames);
    m_report.frames += frames + 1;
}

void RandomPlayer::Wait(int frames) {
    m_game.GetEngine().Step(frames);
    m_report.frames += frames;
}

// Clearing m_scene makes the next comparison in Notice see a new scene, even when the game comes
// up on the one it left; that counts a load and restarts the clock of m_lastDeep.
void RandomPlayer::Relaunch(const char* why) {
    Note(why);
    m_game.Restart();
    ++m_report.launches;
    m_scene.clear();
}

Vec2 RandomPlayer::Anywhere() {
    // Braces evaluate from left to right, so x is drawn before y under every compiler; plain call
    // arguments would not promise that, and a seed could then lead elsewhere.
    return {std::uniform_real_distribution(0.0f, k_canvasWidth)(m_random),
            std::uniform_real_distribution(0.0f, k_canvasHeight)(m_random)};
}

// Called before the move is made, so the trail includes the move that brings a fault about.
void RandomPlayer::Note(std::string move) {
    m_moves.push_back(fmt::format("{:>9} {}", m_report.frames, move));
    static const bool s_isTracing = std::getenv("TORV_PLAY_TRACE") != nullptr;
    if (s_isTracing) {
        // At once: a sanitizer's report ends the process without flushing.
        fmt::print("{} ({} nodes)\n", m_moves.back(), NodeCount());
        std::fflush(stdout);
    }
    if (m_moves.size() > k_movesKept)
        m_moves.pop_front();
}

// Only records the fault; Play's loop ends when it next tests it.
void RandomPlayer::Fail(const std::string& what) {
    m_report.fault = fmt::format("{} at frame {}, on \"{}\", after:\n{}", what, m_report.frames,
                                 m_game.GetEngine().Scenes().Root().Name(), fmt::join(m_moves, "\n"));
}

/// Keeps the tally, and tells a game that has stopped from one that waits for the player.
void RandomPlayer::Notice() {
    WatchDraws();
    // Errors come before all else, so a move that logged one fails the run even if it also quit
    // the game. The exchange empties the list as it is read.
    if (!m_errors.empty())
        return Fail(fmt::format("Logged error: {}", fmt::join(std::exchange(m_errors, {}), "; ")));
    if (m_game.GetEngine().IsQuitting()) {
        Relaunch("the game quit; launch again");
        // Quitting is no fault, and both stall clocks start again with the new launch.
        m_lastDeep = m_lastChange = m_report.frames;
    }

    const std::string& scene = m_game.GetEngine().Scenes().Root().Name();
    if (scene != m_scene) {
        m_scene = scene;
        ++m_report.sceneLoads;
        m_report.scenes.insert(scene);
        m_lastDeep = m_report.frames;
    }
    if (const PlayData* play = PlayData::TryInstance(); play && scene == "InGame_Mobile") {
        if (const std::string run = play->TownID + "/" + play->GameLevelID; run != m_run) {
            m_run = run;
            m_report.runs.insert(run);
        }
        m_wasClearRegistered = play->PlayRecordData.isClearRegistered;
    } else {
        m_run.clear();
        m_wasClearRegistered = false;
    }
    // A level clear asks whether to go on endless: the run's only question with a second answer. A continued run
    // restores the flag of its clear, but asks nothing again.
    const Node* question = m_game.GetEngine().Scenes().Find("MessageWindow/Window/Message/Panel/Buttons/Button2");
    const bool isAsking = scene == "InGame_Mobile" && question && question->IsActiveInHierarchy();
    // Counted when the question appears, not while it stays; the same holds for the result below.
    if (isAsking && !m_wasAsking)
        ++m_report.levelClears;
    m_wasAsking = isAsking;
    const Node* result = m_game.GetEngine().Scenes().Find("GameResult/Result");
    const bool isResultShown = result && result->IsActiveInHierarchy();
    if (isResultShown && !m_wasResultShown)
        ++m_report.results;
    m_wasResultShown = isResultShown;

    // Looking costs as much as a few frames: once in a while is enough.
    if (m_report.frames - m_lastLook < k_lookFrames)
        return;
    m_lastLook = m_report.frames;
    m_report.mostNodes = std::max(m_report.mostNodes, NodeCount());
    Fingerprint print = Look(Controls());
    // Compared with the last level seen in play. A negative level is not stored, so going from 5
    // to none and back to 5 passes no stage, while a new run at a lower level sets the mark back.
    if (print.stageLevel > m_lastStage) {
        ++m_report.stagesPassed;
        if (m_wasClearRegistered)
            ++m_report.endlessStages;
    }
    if (print.stageLevel >= 0)
        m_lastStage = print.stageLevel;
    m_report.deepestStage = std::max(m_report.deepestStage, print.stageLevel);
    // Two clocks: m_lastDeep follows the scene, stage, its time and money, while m_lastChange also
    // follows the controls. Opening and closing one window for ever renews only the second, and
    // the shallow limit below catches it.
    if (print.stageLevel != m_seen.stageLevel || print.stageTime != m_seen.stageTime || print.money != m_seen.money)
        m_lastDeep = m_report.frames;
    if (print != m_seen) {
        m_seen = std::move(print);
        m_lastChange = m_report.frames;
    }

    if (m_report.frames - m_lastChange > k_stillFrames) {
        // Chance may just have kept away from the one way on, such as the close button of a look at the town.
        const std::int64_t still = m_report.frames - m_lastChange;
        // Read before WayOn, whose taps could alter the very state that the message is to
        // describe.
        const std::string covers = fmt::format("{}", fmt::join(Covers(), ", "));
        if (const auto way = WayOn()) {
            Note(fmt::format("still for {} frames; tapping {} moved the game on", still, *way));
            m_seen = Look(Controls());
            m_lastChange = m_report.frames;
        } else {
            Fail(fmt::format("Nothing has changed for {} frames, and no control moves it on; the controls are [{}]",
                             still, covers));
        }
    } else if (m_report.frames - m_lastDeep > k_shallowFrames)
        Fail(fmt::format("No scene change, stage clock or money has moved for {} frames; the controls are [{}]",
                         m_report.frames - m_lastDeep, fmt::join(Covers(), ", ")));
}

// Tries the controls in list order rather than by chance and returns the path of the first whose
// tap changes the fingerprint, or nothing once the list is used up. Covered controls and Exit are
// skipped.
std::optional<std::string> RandomPlayer::WayOn() {
    const Fingerprint before = Look(Controls());
    SceneManager& scenes = m_game.GetEngine().Scenes();
    // The list is read afresh after each tap, as a tap may destroy controls; while nothing changes it stays the same.
    for (std::size_t index = 0;; ++index) {
        const std::vector<Target> controls = Controls();
        if (index >= controls.size())
            return std::nullopt;
        const Target& target = controls[index];
        const Node* hit = scenes.HitTest(target.centre);
        if (!hit || !hit->IsWithin(*target.node) || target.node->Name() == "Exit")
            continue;
        // Copied now, as the node may be gone after the tap.
        const std::string path = PathOf(*target.node);
        // Twice, for the option that asks a second tap to confirm.
        for (int tap = 0; tap < 2; ++tap) {
            Tap(target.centre);
            // Gives the game time to answer. A control that does nothing costs two rounds of 3 +
            // 90 frames, 186 in all.
            Wait(90);
            // Quitting counts as moving on; the next Notice then launches the game again.
            if (m_game.GetEngine().IsQuitting() || Look(Controls()) != before)
                return path;
        }
    }
}

// Describes the controls for a fault message: the path alone where the centre reaches the control,
// otherwise the path and what was hit instead, or "nothing".
std::vector<std::string> RandomPlayer::Covers() {
    std::vector<std::string> all;
    for (const Target& target : Controls()) {
        const Node* hit = m_game.GetEngine().Scenes().HitTest(target.centre);
        all.push_back(hit && hit->IsWithin(*target.node)
                          ? PathOf(*target.node)
                          : fmt::format("{} under {}", PathOf(*target.node), hit ? PathOf(*hit) : "nothing"));
    }
    return all;
}

} // namespace Torv::Testing
