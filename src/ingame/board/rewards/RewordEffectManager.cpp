#include "ingame/board/rewards/RewordEffectManager.h"

#include "core/text/TextUtility.h"
#include "engine/runtime/Palette.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/AssetCatalogue.h"
#include "ingame/InGameLayout.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/theme/Theme.h"

namespace Torv::App::InGame::View {
namespace {

constexpr Color k_faded{1, 1, 1, 0};
/// The box of a buff text, and how far apart the rows of buff texts pop.
constexpr Vec2 k_buffSize{140, 44};
constexpr float k_buffRowHeight = 44;
/// From one buff text of a row to the next: room for a multiplier such as "×1.5" between two raises.
constexpr float k_buffSpacing = 66;
/// How far above its flight's start a buff text lands.
constexpr float k_buffLanding = -8;

/// The colour of a multiplier, by its hundredths.
PaletteEntry MultiplierColor(int value) {
    if (value < 200)
        return PaletteEntry::Green;
    return value < 300 ? PaletteEntry::Blue : PaletteEntry::Orange;
}

/// The counter that an effect under it lands in: the nearest ancestor with a layer of its own; null under a plain
/// target.
Node* LandingCounter(const Node& effect) {
    for (Node* node = effect.Parent(); node; node = node->Parent())
        if (node->SortOrder())
            return node;
    return nullptr;
}

bool Overlap(const Rect& first, const Rect& second) {
    return !first.Intersect(second).IsEmpty();
}

} // namespace

// Buff texts

void RewordBuffEffectView::Setup(int value, bool isMul) {
    Value = value;
    IsMul = isMul;
    if (!isMul) {
        m_valueText.SetText(fmt::format("+{}", value));
        m_valueText.SetColor(Palette::Get(PaletteEntry::WhiteTextColor));
        m_valueText.outlineColor = Theme::k_ink;
        return;
    }
    m_valueText.SetText(App::TextUtility::MultiplierText(static_cast<float>(value) / 100.0f));
    m_valueText.SetColor(Palette::Get(MultiplierColor(value)));
    // The palette's colours are made to read on light ground.
    m_valueText.outlineColor = Theme::k_lightInk;
}

// One effect

RewordEffectView::RewordEffectView(Image& iconImage, Label& valueText, float uiOffsetY, Color minusColor)
    : m_iconImage(iconImage), m_valueText(valueText), m_uiOffsetY(uiOffsetY), m_minusColor(minusColor) {}

void RewordEffectView::OnAttach() {
    m_customNumberText = &GetNode().Add<CustomNumberTextUI>(m_valueText);
}

Task<> RewordEffectView::SetupTask(std::string spriteAsset, BigInteger value, float scale) {
    co_await Core::LoadSpriteTask(m_iconImage, spriteAsset);
    m_customNumberText->SetValue(value);
    GetNode().SetScale(scale);
    if (value < 0)
        m_valueText.SetColor(m_minusColor);
    if (m_backPlate) {
        // From the icon's left edge to the number's end, with a margin.
        const Node& icon = m_iconImage.GetNode();
        const Node& text = m_valueText.GetNode();
        const float left = icon.AnchoredPosition().x - icon.Size().x / 2;
        const float right = text.AnchoredPosition().x - text.Size().x / 2 + m_valueText.PreferredSize().x;
        m_backPlate->GetNode()
            .SetSize({right - left + 24, icon.Size().y + 8})
            .SetAnchoredPosition({(left + right) / 2, 0});
    }
}

Task<> RewordEffectView::JumpTask(Vec2 to, float height, float seconds) {
    co_await Tweens::Jump(GetNode(), to, height, 1, seconds).SetEase(Ease::InOutQuad).SetUnscaled();
}

Task<> RewordEffectView::FadeTask(float seconds) {
    if (m_backPlate)
        Tweens::Fade(*m_backPlate, 0, seconds).SetUnscaled();
    std::vector<Task<>> fades;
    fades.push_back(AsTask(Tweens::Tint(m_iconImage, k_faded, seconds).SetUnscaled()));
    fades.push_back(AsTask(Tweens::Tint(m_valueText, k_faded, seconds).SetUnscaled()));
    co_await WhenAll(std::move(fades));
}

Task<> RewordEffectView::LandTask() {
    Node* found = LandingCounter(GetNode());
    if (!found)
        co_return;
    const Handle<Node> counter(*found);
    co_await WaitUntil([this, counter] { return !counter || Overlap(GetNode().WorldRect(), counter->WorldRect()); });
    if (!counter)
        co_return;
    // From here on it is drawn as a part of the counter, over its panel and under every text of it: just before the
    // first of its children that holds one.
    int index = 0;
    while (index < counter->ChildCount() && !counter->Child(index).GetInChildren<Label>())
        ++index;
    GetNode().SetParent(*counter, true);
    GetNode().SetSiblingIndex(index);
    GetNode().SetSortOrder(std::nullopt);
    // Only its picture goes on into the counter: its number and its plate, wider than a counter's slot, would read as
    // a part of the counter's own number or of a neighbour's.
    m_valueText.isPassing = false;
    m_valueText.GetNode().SetActive(false);
    if (m_backPlate)
        m_backPlate->GetNode().SetActive(false);
}

Task<> RewordEffectView::FlyAndFadeTask() {
    m_restArea.reset();
    // In world units, so that it keeps its way when it moves into its counter. Its picture ends on the target.
    const Vec2 end =
        GetNode().Parent()->WorldPosition() - (m_iconImage.GetNode().WorldPosition() - GetNode().WorldPosition());
    Life().Spawn(LandTask());
    co_await Tweens::WorldPosition(GetNode(), end, 0.55f).SetEase(Ease::OutSine).SetUnscaled();
    co_await DelayUnscaled(0.15f);
    co_await FadeTask(0.2f);
}

Task<> RewordEffectView::RiseTask() {
    const Vec2 start = GetNode().AnchoredPosition();
    if (!m_isStacked) {
        co_await JumpTask({start.x, start.y + m_uiOffsetY}, 75, 0.3f);
        co_return;
    }
    GetNode().SetAnchoredPosition({start.x, start.y + m_uiOffsetY});
    const float scale = GetNode().Scale().x;
    GetNode().SetScale(scale * 0.6f);
    co_await Tweens::Scale(GetNode(), scale, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
}

Task<> RewordEffectView::MoveTask() {
    co_await RiseTask();
    co_await DelayUnscaled(0.5f);
    co_await FlyAndFadeTask();
}

Task<> RewordEffectView::MoveTask(BigInteger afterValue, std::vector<Handle<RewordBuffEffectView>> buffEffects) {
    if (afterValue >= 0)
        m_valueText.SetColor({1, 1, 1, 1});
    co_await RiseTask();
    const auto count = static_cast<float>(buffEffects.size());
    Life().Spawn(BuffTask(std::move(buffEffects)));
    co_await DelayUnscaled(0.2f);
    Tweens::Scale(GetNode(), 1.2f, 0.2f).SetUnscaled();
    co_await m_customNumberText->SetCountAnimation(afterValue, count * 0.15f + 0.2f);
    co_await DelayUnscaled(0.15f);
    co_await Tweens::Scale(GetNode(), 1, 0.1f).SetUnscaled();
    co_await FlyAndFadeTask();
}

Task<> RewordEffectView::BuffTask(std::vector<Handle<RewordBuffEffectView>> buffEffects) {
    if (buffEffects.empty())
        co_return;
    // In rows of three, wide enough apart that neighbouring texts do not touch; a row of fewer ends in the middle.
    // Further rows pop below the first, so that no text lands where an earlier one still shows.
    constexpr float offsets[] = {-k_buffSpacing, 0, k_buffSpacing};
    const int count = static_cast<int>(buffEffects.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / 3;
        const int inRow = std::min(3, count - row * 3);
        const int adjust = 2 - inRow % 3;
        const Vec2 offset{offsets[(adjust + i % 3) % 3], -k_buffRowHeight * static_cast<float>(row)};
        Life().Spawn(BuffTextPopTask(buffEffects[static_cast<std::size_t>(i)], offset));
        co_await DelayUnscaled(0.15f);
    }
}

Task<> RewordEffectView::BuffTextPopTask(Handle<RewordBuffEffectView> effect, Vec2 offset) {
    if (!effect)
        co_return;
    Node& node = effect->GetNode();
    const Vec2 start = node.AnchoredPosition() + offset;
    // It pops up in its own column, so that it crosses no other, and in a low hop, so that it stays under the number
    // that it raises.
    node.SetAnchoredPosition({start.x, start.y + k_buffLanding - 16});
    node.SetActive(true);
    co_await Tweens::Jump(node, {start.x, start.y + k_buffLanding}, 12, 1, 0.5f)
        .SetEase(Ease::OutSine)
        .SetSnapping()
        .SetUnscaled();
    if (!effect)
        co_return;
    co_await Tweens::Fade(effect->Text(), 0, 0.5f).SetUnscaled();
    if (effect)
        effect->GetNode().SetActive(false);
}

Task<> RewordEffectView::SpotTask() {
    co_await JumpTask(GetNode().AnchoredPosition(), 50, 0.3f);
    co_await DelayUnscaled(0.3f);
    co_await FadeTask(0.3f);
}

// The manager

RewordEffectManager::RewordEffectManager()
    : m_spriteAssetList{"Sprite/Icon/Coin.png",
                        "Sprite/Icon/Energy.png",
                        "Sprite/Icon/Parts.png",
                        "Sprite/Icon/Food.png",
                        "Sprite/Icon/FacilityRelottery.png",
                        "Sprite/Icon/FacilityReplace.png",
                        "Sprite/Icon/ShopMoney.png",
                        "Sprite/Icon/Development.png"} {}

void RewordEffectManager::SetEndPosition(TrailEffectType type, Node& target) {
    m_endPositionList.at(Index(type)) = Handle<Node>(target);
}

RewordEffectView* RewordEffectManager::MakeEffect(Node& parent) {
    if (!AssetCatalogue::Instance().HasTemplate(k_effectTemplate)) {
        Log::Warning("RewordEffectManager: there is no template {}", k_effectTemplate);
        return nullptr;
    }
    Node* node = AssetCatalogue::Instance().Instantiate(k_effectTemplate, &parent);
    RewordEffectView* view = node ? node->Get<RewordEffectView>() : nullptr;
    if (!view) {
        Log::Warning("RewordEffectManager: {} carries no RewordEffectView", k_effectTemplate);
        if (node)
            node->Destroy();
        return nullptr;
    }
    node->SetActive(false).SetSortOrder(Layout::k_flightLayer).SetReceivesPointer(false);
    return view;
}

Task<> RewordEffectManager::GetRewordEffectTask(Vec2 startPos, BigInteger value, TrailEffectType type) {
    return PlainFlight(startPos, std::move(value), type);
}

Task<> RewordEffectManager::GetRewordEffectTask(Vec2 startPos, BigInteger value1, BigInteger value2,
                                                Data::RewardBuffData buffData, TrailEffectType type) {
    return BuffFlight(startPos, std::move(value1), std::move(value2), std::move(buffData), type);
}

Task<> RewordEffectManager::GetRewordEffectTask_Item(Node& sourceRectTrans, BigInteger value, TrailEffectType type) {
    return ItemFlight(Handle<Node>(sourceRectTrans), std::move(value), type);
}

Task<> RewordEffectManager::GetRewordEffectTask_Spot(BigInteger value, TrailEffectType type, float scale) {
    return SpotEffect(std::move(value), type, scale);
}

Task<RewordBuffEffectView*> RewordEffectManager::LoadBuffEffctTask(int value, bool isMul, Node& parentUI,
                                                                   Vec2 uiLocalPos) {
    return LoadBuff(value, isMul, Handle<Node>(parentUI), uiLocalPos);
}

void RewordEffectManager::Test(Vec2 test) {
    Life().Spawn(GetRewordEffectTask(test, 100, TrailEffectType::Coin));
}

Vec2 RewordEffectManager::PlaceClear(RewordEffectView& effect, Vec2 start, int buffCount) {
    std::erase_if(m_resting, [](const Handle<RewordEffectView>& other) { return !other || !other->RestArea(); });
    constexpr float gap = 6;
    // How far the rise's arc goes over the place where it ends.
    constexpr float arcOvershoot = 40;
    const Vec2 size = effect.GetNode().Size();
    const float rise = effect.RiseHeight();
    // Buff texts land by the start and to either side, a row of three at a time, each row further down.
    const int buffRows = (buffCount + 2) / 3;
    const float width = buffCount > 0 ? std::max(size.x, 2 * k_buffSpacing + k_buffSize.x) : size.x;
    const float below = buffCount > 0 ? rise - k_buffLanding + 16 + k_buffSize.y / 2 +
                                            k_buffRowHeight * static_cast<float>(buffRows - 1)
                                      : size.y / 2;
    // Where it rests, and, for the rise, all the way from the start.
    const auto restArea = [&](Vec2 at) {
        return Rect::FromMinMax({at.x - width / 2, at.y + rise - below}, {at.x + width / 2, at.y + rise + size.y / 2});
    };
    const auto wayArea = [&](Vec2 at) {
        return Rect::FromMinMax({at.x - width / 2, std::min(at.y - size.y / 2, at.y + rise - below)},
                                {at.x + width / 2, at.y + rise + arcOvershoot + size.y / 2});
    };
    const auto isTaken = [this](const Rect& area) {
        return std::ranges::any_of(m_resting, [&area](const auto& other) { return Overlap(area, *other->RestArea()); });
    };
    Vec2 at = start;
    const bool isStacked = isTaken(wayArea(at));
    for (bool isClear = !isStacked; !isClear;) {
        isClear = true;
        for (const auto& other : m_resting) {
            const Rect taken = *other->RestArea();
            if (!Overlap(restArea(at), taken))
                continue;
            at.y += taken.Max().y + gap - restArea(at).y;
            isClear = false;
        }
    }
    effect.SetRestArea(restArea(at), isStacked);
    m_resting.emplace_back(effect);
    return at;
}

Task<> RewordEffectManager::PlainFlight(Vec2 startPos, BigInteger value, TrailEffectType type) {
    Node* target = EndPosition(type);
    RewordEffectView* effect = target ? MakeEffect(*target) : nullptr;
    if (!effect)
        co_return;
    effect->GetNode().SetLocalPosition(target->WorldToLocal(PlaceClear(*effect, startPos, 0)));
    co_await FlyToCounter(Handle<RewordEffectView>(effect), std::move(value), type);
}

Task<RewordBuffEffectView*> RewordEffectManager::LoadBuff(int value, bool isMul, Handle<Node> parentUI,
                                                          Vec2 uiLocalPos) {
    if (!parentUI)
        co_return nullptr;
    if (!AssetCatalogue::Instance().HasTemplate(k_buffTemplate)) {
        Log::Warning("RewordEffectManager: there is no template {}", k_buffTemplate);
        co_return nullptr;
    }
    Node* node = co_await Core::AssetLoadUtility::SafeInstantiateAsync(k_buffTemplate, parentUI.Get());
    RewordBuffEffectView* view = node ? node->Get<RewordBuffEffectView>() : nullptr;
    if (!view)
        co_return nullptr;
    node->SetActive(false).SetSortOrder(Layout::k_flightLayer + 1).SetReceivesPointer(false);
    node->SetLocalPosition(uiLocalPos);
    view->Setup(value, isMul);
    co_return view;
}

Task<> RewordEffectManager::BuffFlight(Vec2 startPos, BigInteger value1, BigInteger value2,
                                       Data::RewardBuffData buffData, TrailEffectType type) {
    Node* target = EndPosition(type);
    RewordEffectView* effect = target ? MakeEffect(*target) : nullptr;
    if (!effect)
        co_return;
    const Handle<RewordEffectView> handle(effect);
    const Handle<Node> targetHandle(target);
    const auto buffCount = static_cast<int>(buffData.RewardUpValueList.size() + buffData.RewardUpMulValueList.size());
    const Vec2 start = target->WorldToLocal(PlaceClear(*effect, startPos, buffCount));
    effect->GetNode().SetLocalPosition(start);

    std::vector<Handle<RewordBuffEffectView>> buffs;
    for (int pass = 0; pass < 2; ++pass) {
        const bool isMul = pass == 1;
        const std::vector<int>& list = isMul ? buffData.RewardUpMulValueList : buffData.RewardUpValueList;
        std::vector<Task<RewordBuffEffectView*>> loads;
        for (const int value : list)
            loads.push_back(LoadBuff(value, isMul, targetHandle, start));
        for (auto& load : loads) {
            if (RewordBuffEffectView* buff = co_await load)
                buffs.emplace_back(buff);
        }
    }

    if (handle) {
        co_await handle->SetupTask(SpriteAsset(type), value1, 1);
        if (handle) {
            handle->GetNode().SetActive(true);
            co_await handle->MoveTask(value2, buffs);
        }
    }
    if (handle)
        handle->GetNode().Destroy();
    for (const auto& buff : buffs) {
        if (buff)
            buff->GetNode().Destroy();
    }
}

Task<> RewordEffectManager::ItemFlight(Handle<Node> source, BigInteger value, TrailEffectType type) {
    Node* target = EndPosition(type);
    RewordEffectView* effect = target && source ? MakeEffect(*source) : nullptr;
    if (!effect)
        co_return;
    effect->GetNode().SetParent(*target, true);
    co_await FlyToCounter(Handle<RewordEffectView>(effect), std::move(value), type);
}

Task<> RewordEffectManager::FlyToCounter(Handle<RewordEffectView> effect, BigInteger value, TrailEffectType type) {
    co_await effect->SetupTask(SpriteAsset(type), value, 1);
    if (!effect)
        co_return;
    effect->GetNode().SetActive(true);
    co_await effect->MoveTask();
    if (effect)
        effect->GetNode().Destroy();
}

Task<> RewordEffectManager::SpotEffect(BigInteger value, TrailEffectType type, float scale) {
    if (value == 0)
        co_return;
    Node* target = EndPosition(type);
    RewordEffectView* effect = target ? MakeEffect(*target) : nullptr;
    if (!effect)
        co_return;
    const Handle<RewordEffectView> handle(effect);
    co_await effect->SetupTask(SpriteAsset(type), value, scale);
    if (!handle)
        co_return;
    // A pop on the counter itself shows over it, and over what the counter shows over.
    if (const Node* counter = LandingCounter(handle->GetNode()))
        handle->GetNode().SetSortOrder(counter->SortOrder().value_or(0) + 1);
    handle->GetNode().SetActive(true);
    co_await handle->SpotTask();
    if (handle)
        handle->GetNode().Destroy();
}

} // namespace Torv::App::InGame::View
