#pragma once

#include "model/events/DrawEvents.h"
#include "support/GameSession.h"

#include <deque>
#include <limits>
#include <optional>
#include <random>
#include <set>

namespace Torv::Testing {

/// The node's names from the root down, joined by "/".
std::string PathOf(const Node& node);

/// A player who taps, drags, holds and double-taps anywhere, at any moment, mostly on whatever control is there to
/// be tapped. It quits and launches again now and then, and whenever the game quits by itself. For long spells it
/// means to win: most of its moves then place the drawn facility where it pays, buy what it can afford and press
/// on, while the rest stay as random as ever; so its runs reach the late stages, the level clears, endless play and
/// what a clear unlocks.
class RandomPlayer {
public:
    /// What the game and its model show, for telling whether anything has moved on.
    struct Fingerprint {
        std::string scene;
        std::vector<std::string> controls;
        int stageLevel = -1;
        int stageTime = -1;
        std::string money;

        bool operator==(const Fingerprint&) const = default;
    };

    struct Report {
        std::int64_t frames = 0;
        int launches = 1;
        int sceneLoads = 0;
        int stagesPassed = 0;
        int deepestStage = 0;
        /// Levels cleared, the endless stages after a clear, and the results shown at the end of a run.
        int levelClears = 0;
        int endlessStages = 0;
        int results = 0;
        /// The moves made in spells of sensible play.
        int sensibleMoves = 0;
        /// Each "Town/Level" that a run was played in, and each that the saves hold as cleared at the end.
        std::set<std::string> runs;
        std::set<std::string> cleared;
        int mostNodes = 0;
        std::set<std::string> scenes;
        /// The top-level parts of a scene whose controls were tapped, as "Scene/Part".
        std::set<std::string> places;
        /// Empty while the game can go on; else what went wrong, and the last moves.
        std::string fault;
    };

    /// A game with nothing for so long, or without deeper progress for so long, cannot go on.
    static constexpr std::int64_t k_stillFrames = 60 * 60 * 3;
    static constexpr std::int64_t k_shallowFrames = 60 * 60 * 30;
    static constexpr std::int64_t k_lookFrames = 60;

    RandomPlayer(GameSession& game, std::uint32_t seed);

    /// Plays for at least that many frames, or for that long, or until the first fault. A seed plays the same game
    /// every time, so a fault found in a given time is found again in as many frames.
    Report Play(std::int64_t frames, double seconds = std::numeric_limits<double>::infinity());

private:
    struct Target {
        Node* node;
        Vec2 centre;
    };

    std::vector<Target> Controls();
    int NodeCount();
    /// Each control, and what covers it when something does.
    std::vector<std::string> Covers();
    /// Taps each control within reach in turn until one changes what the game shows; names it, or none.
    std::optional<std::string> WayOn();
    Fingerprint Look(const std::vector<Target>& controls);
    void Act();
    /// Makes the move that a player out to win would make now; false when there is none to make.
    bool MoveSensibly();
    bool MoveOnTitle();
    bool ChooseCard();
    bool PickCell();
    bool VisitShop();
    /// Closes a window that stops the game and asks nothing.
    bool CloseWindow();
    /// Taps the node, twice when the screen asks for a confirmation; false when something else covers it.
    bool TapNode(const Node& node, std::string_view what);
    bool TapShown(std::string_view path);
    /// Keeps the latest draw that the run's model has dealt, as the screens receive it.
    void WatchDraws();
    void Tap(Vec2 position, PointerButton button = PointerButton::Left);
    void Drag(Vec2 from, Vec2 to, int frames);
    void Wait(int frames);
    void Relaunch(const char* why);
    Vec2 Anywhere();
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }
    void Note(std::string move);
    void Fail(const std::string& what);
    void Notice();

    GameSession& m_game;
    std::mt19937 m_random;
    Report m_report;
    std::deque<std::string> m_moves;
    std::string m_scene;
    int m_lastStage = 0;
    Fingerprint m_seen;
    std::int64_t m_lastChange = 0;
    std::int64_t m_lastDeep = 0;
    std::int64_t m_lastLook = 0;
    std::vector<std::string> m_errors;
    /// The spell of sensible play lasts until this frame.
    std::int64_t m_sensibleUntil = 0;
    /// The latest draw of the run's model, and the cell that the last sensible choice of a card was meant for.
    const void* m_watchedLogic = nullptr;
    int m_watchedScene = -1;
    SubscriptionBag m_drawWatch;
    App::InGame::Data::UpgradeFacilityArgs m_draw;
    std::optional<Vec2Int> m_chosenCell;
    bool m_wasResultShown = false;
    bool m_wasClearRegistered = false;
    bool m_wasAsking = false;
    std::string m_run;
};

} // namespace Torv::Testing
