#pragma once

#include "engine/widgets/Typeface.h"

#include <unordered_map>

namespace Torv {

/// Glyph pictures packed in rows on shared textures, so that text already seen costs no upload.
/// When it is full it starts afresh; glyphs handed out keep their texture alive.
class GlyphAtlas {
public:
    static constexpr int k_pageSide = 1024;
    static constexpr int k_maxPages = 8;

    const Glyph* Find(std::uint64_t key) const;
    /// An empty picture makes a blank glyph.
    Glyph Add(std::uint64_t key, const Bitmap& picture, float left, float top);

private:
    void StartPage();

    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    std::shared_ptr<Texture> m_page;
    int m_pageCount = 0;
    int m_x = 0;
    int m_y = 0;
    int m_rowHeight = 0;
};

} // namespace Torv
