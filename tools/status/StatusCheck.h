#pragma once

#include "core/settings/FacilitySetting.h"
#include "core/settings/ItemSetting.h"
#include "core/settings/SpecialSetting.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

/// A developer sheet of every facility, item and special with its localised name, description and picture.
namespace Torv::App::Test {

class FacilityStatusUITest : public Component {
public:
    FacilityStatusUITest(Label& title, Label& description, Image& image)
        : m_titleText(title), m_descriptionText(description), m_image(image) {}

    Task<> SetupTask(const Settings::FacilitySetting::FacilityData* facilityData, int level);
    void SetupDescription(const Settings::FacilitySetting::FacilityData* facilityData, int level);

private:
    Label& m_titleText;
    Label& m_descriptionText;
    Image& m_image;
};

class ItemStatusUITest : public Component {
public:
    ItemStatusUITest(Label& title, Label& description, Image& image)
        : m_titleText(title), m_descriptionText(description), m_image(image) {}

    Task<> SetupTask(const Settings::ItemSetting::ItemData* itemData);
    Task<> SetupTask(const Settings::SpecialSetting::SpecialData* specialData);

private:
    Label& m_titleText;
    Label& m_descriptionText;
    Image& m_image;
};

/// Lays out a card per record in rows of ten, once on its first frame and again after each locale switch, over
/// the cards it made before.
class StatusCheckTest : public Component {
public:
    struct Parts {
        Node* facilityRoot = nullptr;
        Node* itemRoot = nullptr;
        Node* specialRoot = nullptr;
    };

    explicit StatusCheckTest(Parts parts) : m_parts(parts) {}

    Task<> LoadJP();
    Task<> LoadEN();
    Task<> LoadCN();

    Task<> CreateFacilityTask(const Settings::FacilitySetting::FacilityData* data, int index);
    Task<> CreateItemTask(const Settings::ItemSetting::ItemData* data, int index);
    Task<> CreateSpecialTask(const Settings::SpecialSetting::SpecialData* data, int index);

    /// Whether the latest build has finished.
    bool IsBuilt() const { return m_isBuilt; }

protected:
    void Start() override;

private:
    Task<> BuildTask();
    Task<> LoadTask(std::string code);

    Parts m_parts;
    bool m_isBuilt = false;
};

/// The sheet's scene: the three lists, one under another, in a scroll view, and the locale buttons.
void BuildStatusCheckScene(Node& root);

} // namespace Torv::App::Test
