/*
 * Creates text labels in the theme's look. AddLabel applies the defaults for a light surface, and
 * OnDark or Outlined can then recolour the label it returned.
 */
#include "ui/theme/Builders.h"

namespace Torv::Theme {

LiveText UIText(std::string key) {
    return LiveText::Entry("UIText", std::move(key));
}

Label& AddLabel(Node& parent, std::string name, LiveText text, Vec2 size, TextStyle style) {
    // The style's number is the index into this table, so the sizes must stay in the order of
    // TextStyle.
    constexpr float sizes[] = {k_textTitle, k_textHeading, k_textBody, k_textSmall, k_textBody};
    Label& label = parent.AddChild(std::move(name)).SetSize(size).Add<Label>(std::move(text));
    label.SetColor(k_ink);
    label.backdrop = k_sand;
    label.format.size = sizes[static_cast<int>(style)];
    label.format.minSize = k_textSmall;
    if (style == TextStyle::Paragraph) {
        label.format.wrap = true;
        label.format.lineHeight = 1.4f;
        label.SetAlign(TextAlign::Left, TextVerticalAlign::Top);
    }
    return label;
}

Label& OnDark(Label& label) {
    label.SetColor(k_lightInk);
    label.backdrop = k_ink;
    return label;
}

Label& Outlined(Label& label, Color color) {
    OnDark(label).SetColor(color);
    label.outlineColor = k_ink;
    // A tenth of the text size, but at least 3: size 60 gives 6, while 24 gives 2.4 and so 3.
    label.outlineWidth = std::max(3.0f, label.format.size / 10);
    return label;
}

} // namespace Torv::Theme
