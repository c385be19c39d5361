/*
 * Describes the game's effects in code. Two functions fill in the settings, one for coins and one
 * for sparkles, and Default gives every effect a key, an address and a template registered in the
 * asset catalogue under that address. An instance is later made by way of the address.
 */
#include "engine/scene/AssetCatalogue.h"
#include "engine/scene/Node.h"
#include "ui/particles/ScriptableParticleSetting.h"

namespace Torv::Particle {
namespace {

/// Above the board, below the windows.
constexpr int k_sortOrder = 5;

// The speed given is the fastest start and 0.6 of it the slowest: 420 gives 252 to 420.
ParticleSettings Coins(int count, float speed) {
    return {.Picture = AssetCatalogue::Instance().LoadSprite("Sprite/Icon/Coin.png"),
            .Bursts = {{0, count}},
            .StartLifetime = {0.5f, 0.8f},
            .StartSize = {22, 36},
            .StartSpeed = {speed * 0.6f, speed},
            .Direction = {55, 125},
            .Spin = {-240, 240},
            .Radius = 16,
            .Gravity = {0, -1300},
            .EndScale = 0.7f};
}

// Start and end share one colour and differ only in the 0.2 passed for the end, so a sparkle fades
// without changing hue.
ParticleSettings Sparkles(std::uint32_t rgb, int count, ParticleRange speed, ParticleRange direction, float radius) {
    return {.Picture = AssetCatalogue::Instance().LoadSprite("Sprite/Effect/Sparkle.png"),
            .Bursts = {{0, count}},
            .StartLifetime = {0.4f, 0.7f},
            .StartSize = {26, 48},
            .StartSpeed = speed,
            .Direction = direction,
            .Spin = {-120, 120},
            .Radius = radius,
            .EndScale = 0.3f,
            .StartColor = Color::FromRgb(rgb),
            .EndColor = Color::FromRgb(rgb, 0.2f)};
}

} // namespace

ScriptableParticleSetting ScriptableParticleSetting::Default() {
    std::vector<ParticleData> datas;
    const auto add = [&](ParticleKey key, std::string_view name, ParticleSettings settings) {
        settings.IsUnscaled = true;
        datas.push_back({key, fmt::format("Prefabs/Particle/{}.prefab", name)});
        // The entry just pushed supplies the address, so list and catalogue agree, as in
        // Prefabs/Particle/GetCoin.prefab. The settings are captured by value because the template
        // outlives this call.
        AssetCatalogue::Instance().AddTemplate(datas.back().reference, [settings](Node& node) {
            node.SetSortOrder(k_sortOrder).Add<ParticleSystem>(settings);
        });
    };
    add(ParticleKey::GetCoin, "GetCoin", Coins(3, 420));
    add(ParticleKey::GetCoin1, "GetCoin1", Coins(6, 500));
    add(ParticleKey::GetCoin2, "GetCoin2", Coins(11, 600));
    add(ParticleKey::GetCoin3, "GetCoin3", Coins(18, 720));
    add(ParticleKey::FacilityPowerUP, "FacilityPowerUP", Sparkles(0xFFE066, 9, {100, 220}, {80, 100}, 52));
    add(ParticleKey::UseAbility, "UseAbility", Sparkles(0x8FE3FF, 8, {80, 160}, {0, 360}, 20));
    add(ParticleKey::ForceWork, "ForceWork", Sparkles(0xFF9A4D, 12, {200, 240}, {0, 360}, 8));
    return ScriptableParticleSetting(datas);
}

} // namespace Torv::Particle
