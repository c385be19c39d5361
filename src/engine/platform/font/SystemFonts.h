#pragma once

#include "engine/platform/font/GlyphAtlas.h"

#include <map>

namespace Torv {

/// The installed Noto Sans CJK: one face per locale and weight, opened on first use. English takes the signs that
/// those faces set a full em wide from DejaVu Sans.
/// A face that cannot be opened is logged once, as an error.
class SystemFonts final : public FontLibrary {
public:
    SystemFonts();
    ~SystemFonts() override;

private:
    Typeface* Find(Locale locale, FontWeight weight) override;

    GlyphAtlas m_atlas;
    std::map<int, std::unique_ptr<Typeface>> m_faces;
};

} // namespace Torv
