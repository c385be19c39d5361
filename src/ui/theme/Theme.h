#pragma once

#include "engine/runtime/Geometry.h"

/// The game's colours and sizes. Builders.h makes widgets in this look.
namespace Torv::Theme {

// Text
inline constexpr Color k_ink = Color::FromRgb(0x4A2C1A);
inline constexpr Color k_softInk = Color::FromRgb(0x75563E);
inline constexpr Color k_lightInk = Color::FromRgb(0xFFFAF0);

// Surfaces
inline constexpr Color k_cream = Color::FromRgb(0xFFF6E0);
/// The darkest of the light panels: what is readable on it is readable on all of them.
inline constexpr Color k_sand = Color::FromRgb(0xF6E7C6);
inline constexpr Color k_tan = Color::FromRgb(0xDFC394);
inline constexpr Color k_wood = Color::FromRgb(0xB07F52);
inline constexpr Color k_sky = Color::FromRgb(0x9FDCF7);
inline constexpr Color k_grass = Color::FromRgb(0x9AD46A);
/// Behind a modal window.
inline constexpr Color k_dim = Color::FromRgb(0x24140A, 0.6f);

// Accents, for fills and banners. Coloured text takes its colours from the Palette.
inline constexpr Color k_gold = Color::FromRgb(0xFFC93C);
inline constexpr Color k_green = Color::FromRgb(0x8FD65C);
inline constexpr Color k_red = Color::FromRgb(0xFF8570);
inline constexpr Color k_blue = Color::FromRgb(0x6CC4F2);
inline constexpr Color k_purple = Color::FromRgb(0xC39BF5);

/// The frame colour of a rarity, from 0 up; rarities beyond the last share its colour.
constexpr Color RarityColor(int rarity) {
    constexpr Color colors[] = {k_tan, k_green, k_blue, k_purple, k_gold};
    return colors[std::clamp(rarity, 0, 4)];
}

// Text sizes. Nothing shrinks below the smallest.
inline constexpr float k_textSmall = 24;
inline constexpr float k_textBody = 30;
inline constexpr float k_textHeading = 40;
inline constexpr float k_textTitle = 60;

// The spacing scale
inline constexpr float k_gapSmall = 8;
inline constexpr float k_gap = 16;
inline constexpr float k_gapLarge = 32;
inline constexpr float k_gapHuge = 48;

/// The least side of anything that is tapped.
inline constexpr float k_touchSize = 88;

} // namespace Torv::Theme
