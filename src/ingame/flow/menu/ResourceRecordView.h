#pragma once

#include "engine/widgets/Label.h"

namespace Torv::App::InGame::View {

/// What a row of resource numbers counts.
enum class ResourceFlow { Gained, Used };

/// Three resource numbers, in the order food, energy, parts. A shortfall shows its size in the negative colour.
class ResourceRecordView : public Component {
public:
    ResourceRecordView(Label& resource1, Label& resource2, Label& resource3)
        : m_resource1Text(resource1), m_resource2Text(resource2), m_resource3Text(resource3) {}

    Color m_positiveColor{1, 1, 1, 1};
    Color m_negativeColor{1, 1, 1, 1};
    Color m_defaultColor{0, 0, 0, 1};

    /// The colours of a row of gains or of uses, the same in every window: a gain reads green and a use red.
    void ShowAs(ResourceFlow flow);
    void SetResourceData(int resource1, int resource2, int resource3);
    void ApplyText(Label& label, int value) const;

private:
    Label& m_resource1Text;
    Label& m_resource2Text;
    Label& m_resource3Text;
};

} // namespace Torv::App::InGame::View
