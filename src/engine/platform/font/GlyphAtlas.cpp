/*
 * Packs glyph pictures into rows on a current page and remembers each under its key, so a caller
 * tries Find first and calls Add on a miss. Add opens a page when the picture no longer fits below
 * the current row.
 */
#include "engine/platform/font/GlyphAtlas.h"

namespace Torv {
namespace {

/// Keeps filtering from reaching a neighbour.
constexpr int k_gap = 2;

} // namespace

const Glyph* GlyphAtlas::Find(std::uint64_t key) const {
    const auto found = m_glyphs.find(key);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

Glyph GlyphAtlas::Add(std::uint64_t key, const Bitmap& picture, float left, float top) {
    if (picture.pixels.empty() || std::max(picture.width, picture.height) + 2 * k_gap > k_pageSide)
        return m_glyphs[key] = {};
    // At x = 1000 a picture 30 wide needs 1032 of 1024 pixels, so it starts a row below the
    // tallest picture so far.
    if (m_x + picture.width + k_gap > k_pageSide) {
        m_x = k_gap;
        m_y += std::exchange(m_rowHeight, 0) + k_gap;
    }
    if (!m_page || m_y + picture.height + k_gap > k_pageSide)
        StartPage();
    m_page->Write(m_x, m_y, picture);
    const Glyph glyph{m_page, {m_x, m_y, picture.width, picture.height}, left, top};
    m_x += picture.width + k_gap;
    m_rowHeight = std::max(m_rowHeight, picture.height);
    return m_glyphs[key] = glyph;
}

void GlyphAtlas::StartPage() {
    // A ninth page empties the lookup table.
    if (++m_pageCount > k_maxPages) {
        m_glyphs.clear();
        m_pageCount = 1;
    }
    // Clear white, or filtering would darken the edges of the letters.
    m_page = std::make_shared<Texture>(Bitmap(k_pageSide, k_pageSide, {255, 255, 255, 0}));
    m_x = m_y = k_gap;
    m_rowHeight = 0;
}

} // namespace Torv
