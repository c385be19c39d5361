/*
 * Draws a node's sprite stretched, fitted or cut into nine cells, or a plain colour when there is
 * no sprite. DrawSliced needs no Image: it pairs pixel cuts in the source with unit edges in the
 * target, cell by cell.
 */
#include "engine/widgets/Image.h"

#include "engine/scene/AssetCatalogue.h"

#include <cmath>

namespace Torv {

void DrawSliced(DrawList& list, const Rect& rect, const Sprite& sprite, float border, Color tint, float scale) {
    if (!sprite || rect.IsEmpty())
        return;
    const PixelRect& region = sprite.region;
    // At least one pixel is left in the middle to be stretched.
    const int cut = std::min(static_cast<int>(std::lround(border * sprite.pixelsPerUnit)),
                             (std::min(region.width, region.height) - 1) / 2);
    // The halves keep opposite borders from crossing: a border of 10 in a rectangle 12 wide gives
    // an edge of 6, and the empty middle column is skipped.
    const float edge = std::min({border * scale, rect.width / 2, rect.height / 2});
    const float xs[] = {rect.x, rect.x + edge, rect.Max().x - edge, rect.Max().x};
    // Listed from the top down, to match pixel rows that count down from the region's top.
    const float ys[] = {rect.Max().y, rect.Max().y - edge, rect.y + edge, rect.y};
    const int us[] = {0, cut, region.width - cut, region.width};
    const int vs[] = {0, cut, region.height - cut, region.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Rect::FromMinMax({xs[column], ys[row + 1]}, {xs[column + 1], ys[row]});
            if (!cell.IsEmpty())
                list.AddQuad(
                    cell, sprite.texture,
                    {region.x + us[column], region.y + vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]},
                    tint);
        }
    }
}

void Image::Load(const std::string& address) {
    m_sprite = AssetCatalogue::Instance().LoadSprite(address);
}

void Image::Draw(DrawList& list) {
    const Rect rect = GetNode().LocalRect();
    if (rect.IsEmpty())
        return;
    if (!m_sprite) {
        if (m_isPlain)
            list.AddRect(rect, GetColor());
    } else if (border > 0) {
        DrawSliced(list, rect, m_sprite, border, GetColor(), borderScale);
    } else {
        list.AddSprite(preserveAspect ? FitInside(rect, m_sprite) : rect, m_sprite, GetColor());
    }
}

Rect FitInside(const Rect& rect, const Sprite& sprite) {
    const Vec2 natural = sprite.Size();
    // The smaller ratio decides, halved to reach from the centre: a 50 x 50 sprite in 200 x 100
    // gives 2 / 2 = 1, so the result is 100 x 100.
    const Vec2 half = natural * (std::min(rect.width / natural.x, rect.height / natural.y) / 2);
    return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

} // namespace Torv
