#pragma once

#include "engine/runtime/Numeric.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Image.h"
#include "model/events/TileEvents.h"
#include "ui/widgets/CustomNumberTextUI.h"

#include <array>

namespace Torv::App::InGame::View {

/// What a payout is, and so the counter it flies to. A resource r is r + 1, a token t is t + 4.
enum class TrailEffectType { Coin, Resource1, Resource2, Resource3, Token1, Token2, Token3, DevelopmentLevel };
inline constexpr int k_trailEffectTypeCount = 8;

/// The trail of a resource's or a token's payout.
constexpr TrailEffectType TrailOf(Data::ResourceType type) {
    return static_cast<TrailEffectType>(static_cast<int>(TrailEffectType::Resource1) + static_cast<int>(type));
}
constexpr TrailEffectType TrailOf(Data::TokenType type) {
    return static_cast<TrailEffectType>(static_cast<int>(TrailEffectType::Token1) + static_cast<int>(type));
}

/// One small "+5" or "×1.5" that pops out of a flight.
class RewordBuffEffectView : public Component {
public:
    explicit RewordBuffEffectView(Label& valueText) : m_valueText(valueText) {}

    void Setup(int value, bool isMul);
    Label& Text() const { return m_valueText; }
    int Value = 0;
    bool IsMul = false;

private:
    Label& m_valueText;
};

/// One icon with its number, on its way to a counter.
class RewordEffectView : public Component {
public:
    RewordEffectView(Image& iconImage, Label& valueText, float uiOffsetY, Color minusColor);

    /// A plate behind the icon and the number, sized to them and faded with them, so that the number reads over
    /// anything; optional.
    Image* m_backPlate = nullptr;

    Task<> SetupTask(std::string spriteAsset, BigInteger value, float scale = 1);
    /// The plain flight: 1.7 s of real time.
    Task<> MoveTask();
    /// With buff texts: 1.85 s + 0.15 s a text. Counts up to `afterValue` while they pop.
    Task<> MoveTask(BigInteger afterValue, std::vector<Handle<RewordBuffEffectView>> buffEffects);
    Task<> BuffTask(std::vector<Handle<RewordBuffEffectView>> buffEffects);
    Task<> BuffTextPopTask(Handle<RewordBuffEffectView> effect, Vec2 offset);
    /// A pop in place: 0.9 s.
    Task<> SpotTask();

    Label& ValueText() const { return m_valueText; }
    Image& Icon() const { return m_iconImage; }
    const BigInteger& ShownValue() const { return m_customNumberText->Value(); }
    /// How far the effect rises from its start before it waits there.
    float RiseHeight() const { return m_uiOffsetY; }
    /// From its start until it leaves for its counter, the effect rests in this world area, buff texts included;
    /// another effect of that start keeps out of it.
    std::optional<Rect> RestArea() const { return m_restArea; }
    /// `isStacked`: it is shown where it rests, over an effect resting there already, and pops up in place instead of
    /// rising to it.
    void SetRestArea(Rect area, bool isStacked) {
        m_restArea = area;
        m_isStacked = isStacked;
    }

protected:
    void OnAttach() override;

private:
    Task<> JumpTask(Vec2 to, float height, float seconds);
    /// The first move: the rise from the start, or for a stacked effect a pop in place of the same length.
    Task<> RiseTask();
    Task<> FlyAndFadeTask();
    /// Once the effect reaches its counter, draws it with the counter, under the counter's value.
    Task<> LandTask();
    Task<> FadeTask(float seconds);

    Image& m_iconImage;
    Label& m_valueText;
    CustomNumberTextUI* m_customNumberText = nullptr;
    float m_uiOffsetY;
    Color m_minusColor;
    std::optional<Rect> m_restArea;
    bool m_isStacked = false;
};

/// Shows every payout as a flight from where it happened to its counter, or a pop on the counter. It never changes a
/// counter: callers do that once the awaited effect has ended. Every operation completes, also when its template or
/// icon is missing; nothing lives here between calls.
class RewordEffectManager : public Component {
public:
    static constexpr const char* k_effectTemplate = "Prefabs/UI/RewordEffect.prefab";
    static constexpr const char* k_buffTemplate = "Prefabs/UI/RewordBuffEffect.prefab";

    RewordEffectManager();

    /// Where flights of that kind end: the effect lives as a child of `target` and flies to its pivot. The counters'
    /// owners point the kinds at their own widgets; until then a kind flies to its area of the screen.
    void SetEndPosition(TrailEffectType type, Node& target);
    Node* EndPosition(TrailEffectType type) const { return m_endPositionList.at(Index(type)).Get(); }
    const std::string& SpriteAsset(TrailEffectType type) const { return m_spriteAssetList.at(Index(type)); }

    /// The plain flight from a point of the world.
    Task<> GetRewordEffectTask(Vec2 startPos, BigInteger value, TrailEffectType type);
    /// Shows `value1`, pops the buffs while it counts up to `value2`, then flies.
    Task<> GetRewordEffectTask(Vec2 startPos, BigInteger value1, BigInteger value2, Data::RewardBuffData buffData,
                               TrailEffectType type);
    /// The plain flight from an interface element, such as an item icon.
    Task<> GetRewordEffectTask_Item(Node& sourceRectTrans, BigInteger value, TrailEffectType type);
    /// A pop on the counter itself; nothing at all for 0.
    Task<> GetRewordEffectTask_Spot(BigInteger value, TrailEffectType type, float scale = 1);
    /// One hidden buff text under `parentUI`; null when its template is missing.
    Task<RewordBuffEffectView*> LoadBuffEffctTask(int value, bool isMul, Node& parentUI, Vec2 uiLocalPos);
    /// Flies 100 coins from a point, for trying the effect out.
    void Test(Vec2 test);

private:
    static std::size_t Index(TrailEffectType type) { return static_cast<std::size_t>(type); }

    /// The effect, hidden, under the kind's counter; null (with a warning) when it cannot be made.
    RewordEffectView* MakeEffect(Node& parent);
    Task<> PlainFlight(Vec2 startPos, BigInteger value, TrailEffectType type);
    Task<> BuffFlight(Vec2 startPos, BigInteger value1, BigInteger value2, Data::RewardBuffData buffData,
                      TrailEffectType type);
    Task<> ItemFlight(Handle<Node> source, BigInteger value, TrailEffectType type);
    /// Shows a placed flight and flies it to its counter, where it ends.
    Task<> FlyToCounter(Handle<RewordEffectView> effect, BigInteger value, TrailEffectType type);
    Task<> SpotEffect(BigInteger value, TrailEffectType type, float scale);
    Task<RewordBuffEffectView*> LoadBuff(int value, bool isMul, Handle<Node> parentUI, Vec2 uiLocalPos);
    /// Places an effect that starts at `start` (world) clear of the effects resting already, and returns the start that
    /// its buff texts pop from. It rises from `start` when its whole way is clear; otherwise it is stacked over them
    /// and shown where it rests. With buff texts, its area reaches down over where they pop.
    Vec2 PlaceClear(RewordEffectView& effect, Vec2 start, int buffCount);

    std::array<Handle<Node>, k_trailEffectTypeCount> m_endPositionList;
    std::vector<Handle<RewordEffectView>> m_resting;
    std::array<std::string, k_trailEffectTypeCount> m_spriteAssetList;
};

} // namespace Torv::App::InGame::View
