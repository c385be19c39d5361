#include "CoveredLabels.h"

#include "NodePath.h"

#include "engine/widgets/HoleOverlay.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Selectable.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Torv {
namespace {

/// Less than this much of a line over another is not seen as covering it.
constexpr float k_overlapTolerance = 3;
/// A window's backdrop at least this dark puts the screen behind it out of play. A lighter one, as a choice that
/// keeps the counters in view has, leaves the controls below it looking like controls: one cut by what stands over it
/// reads as a broken one.
constexpr float k_backdropDim = 0.55f;

/// The lines of a shown label as they stand on the canvas, each from its first letter to its last, a little lower
/// than the letters' height, and within its clip.
struct InkedLabel {
    const Node* node = nullptr;
    std::vector<Rect> lines;
    Rect bounds;
    std::size_t order = 0;
    bool isPassing = false;
    /// The caption of a button or of another control.
    bool isControl = false;
};

/// What hides whatever was drawn below it: an opaque panel within its rectangle, or a dimmer over the whole canvas
/// (but for the hole that a spotlight opens in it).
struct Cover {
    Rect area;
    bool isScreen = false;
    std::optional<Rect> hole;
    /// A backdrop light enough to leave what lies below it in view.
    bool isLight = false;
    /// A spotlight, which points at a part of a screen: the screen that it explains stays in view around it.
    bool isSpotlight = false;
    const Node* node = nullptr;
    /// A nine-sliced panel: a window, a card, a bubble or a button, as opposed to a picture.
    const Node* panel = nullptr;
    std::size_t order = 0;
};

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty())
        return b;
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.Max().x <= outer.Max().x + 0.5f &&
           inner.Max().y <= outer.Max().y + 0.5f;
}

std::optional<InkedLabel> Ink(Label& label, const DrawList::State& state) {
    if (label.GetColor().a * state.opacity < 0.05f)
        return std::nullopt;
    const TextLayout& layout = label.Layout();
    const Vec2 origin = label.GetNode().LocalRect().Min();
    const float half = layout.fontSize * 0.3f;
    std::map<float, Rect> lines;
    for (const PlacedCharacter& placed : layout.characters) {
        const RichCharacter& character = label.Parsed().characters[static_cast<std::size_t>(placed.index)];
        if ((character.sprite < 0 && (character.code == U' ' || character.code == U'\u3000')) ||
            (label.visibleCharacters && placed.index >= *label.visibleCharacters))
            continue;
        Rect rect = state.transform.Bounds(
            {origin.x + placed.position.x, origin.y + placed.position.y - half, placed.width, 2 * half});
        rect = rect.Intersect(state.clip.value_or(k_canvasRect)).Intersect(k_canvasRect);
        if (!rect.IsEmpty())
            lines[placed.position.y] = Union(lines[placed.position.y], rect);
    }
    if (lines.empty())
        return std::nullopt;
    InkedLabel inked{&label.GetNode()};
    inked.isPassing = label.isPassing;
    inked.isControl = label.GetNode().GetInParent<Selectable>() != nullptr;
    for (const auto& [y, line] : lines) {
        inked.lines.push_back(line);
        inked.bounds = Union(inked.bounds, line);
    }
    return inked;
}

std::optional<Cover> CoverOf(const Node& node, const DrawList::State& state) {
    if (const auto* overlay = node.Get<HoleOverlay>(); overlay && overlay->IsEnabled()) {
        if (overlay->GetColor().a * state.opacity < 0.3f)
            return std::nullopt;
        const Rect hole = overlay->Hole().WorldRect();
        Cover cover{k_canvasRect, true, hole.IsEmpty() ? std::nullopt : std::optional(hole)};
        cover.isSpotlight = true;
        cover.node = &node;
        return cover;
    }
    const auto* image = node.Get<Image>();
    if (!image || !image->IsEnabled())
        return std::nullopt;
    if (!image->GetSprite() && image->border > 0)
        return std::nullopt;
    const float alpha = image->GetColor().a * state.opacity;
    const Rect area = state.transform.Bounds(node.LocalRect()).Intersect(state.clip.value_or(k_canvasRect));
    if (alpha >= 0.3f && Encloses(area, k_canvasRect))
        return Cover{area, true, std::nullopt, alpha < k_backdropDim, false, &node};
    if (alpha >= 0.9f)
        return Cover{area, false, std::nullopt, false, false, &node, image->border > 0 ? &node : nullptr};
    return std::nullopt;
}

bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at == &ancestor)
            return true;
    return false;
}

/// Whether a cover drawn between a label and what stands over it hides the label there. A window may stand over a
/// label that it hides whole, or over a screen that it dims; one that hides a part of a text, or whose text is read
/// together with the text below, is a fault. So is one that cuts a control that a light backdrop leaves in view, or
/// a text of the screen that a spotlight explains: a choice laid over a light backdrop.
bool IsMeantToCover(const std::vector<Cover>& covers, const InkedLabel& lower, std::size_t upperOrder,
                    const Rect& overlap) {
    const bool isOnLightScreen = std::ranges::any_of(covers, [&](const Cover& cover) {
        return cover.isLight && cover.order < lower.order && IsWithin(*lower.node, *cover.node);
    });
    return std::ranges::any_of(covers, [&](const Cover& cover) {
        if (cover.order <= lower.order || cover.order >= upperOrder)
            return false;
        if (!cover.isScreen)
            return Encloses(cover.area, lower.bounds);
        if (cover.hole && cover.hole->Contains(overlap.Center()))
            return false;
        if (cover.isLight)
            return !lower.isControl;
        return !(cover.isSpotlight && isOnLightScreen);
    });
}

bool IsSeen(const Rect& overlap) {
    return overlap.width > k_overlapTolerance && overlap.height > k_overlapTolerance;
}

} // namespace

std::vector<std::string> FindCoveredLabels(const SceneManager& scenes) {
    std::vector<InkedLabel> labels;
    std::vector<Cover> covers;
    std::size_t order = 0;
    scenes.ForEachDrawn([&](const Node& node, const DrawList::State& state) {
        ++order;
        if (auto cover = CoverOf(node, state)) {
            cover->order = order;
            covers.push_back(*cover);
        }
        if (auto* label = node.Get<Label>(); label && label->IsEnabled())
            if (auto inked = Ink(*label, state)) {
                inked->order = order;
                labels.push_back(std::move(*inked));
            }
    });
    const auto coversVisibly = [&covers](const InkedLabel& lower, const InkedLabel& upper) {
        if (upper.isPassing || lower.bounds.Intersect(upper.bounds).IsEmpty())
            return false;
        for (const Rect& lowerLine : lower.lines)
            for (const Rect& upperLine : upper.lines)
                if (const Rect overlap = lowerLine.Intersect(upperLine);
                    IsSeen(overlap) && !IsMeantToCover(covers, lower, upper.order, overlap))
                    return true;
        return false;
    };
    // A panel over a part of a text leaves the rest to be read as if it were whole. A passing text may go under one.
    const auto hidesPart = [&covers](const InkedLabel& label, const Cover& panel) {
        if (label.isPassing || Encloses(panel.area, label.bounds))
            return false;
        return std::ranges::any_of(label.lines, [&](const Rect& line) {
            const Rect overlap = line.Intersect(panel.area);
            return IsSeen(overlap) && !IsMeantToCover(covers, label, panel.order, overlap);
        });
    };
    std::vector<std::string> problems;
    for (std::size_t upper = 0; upper < labels.size(); ++upper)
        for (std::size_t lower = 0; lower < upper; ++lower)
            if (coversVisibly(labels[lower], labels[upper]))
                problems.push_back(PathOf(*labels[upper].node) + " covers " + PathOf(*labels[lower].node));
    for (const InkedLabel& label : labels)
        for (const Cover& cover : covers)
            if (cover.panel && cover.order > label.order && hidesPart(label, cover))
                problems.push_back(PathOf(*cover.panel) + " hides a part of " + PathOf(*label.node));
    return problems;
}

} // namespace Torv
