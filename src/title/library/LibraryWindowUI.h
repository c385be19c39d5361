#pragma once

#include "engine/text/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "title/library/LibraryElements.h"

namespace Torv {

/// The title's library: every facility, normal item, capsule and ground, as cards on four tabs. The cards are built
/// on the first opening; a set-up that fails is logged and tried again at the next.
class LibraryWindowUI : public Component {
public:
    /// A card template: its address in the asset catalogue and the size of the card it makes.
    struct ElementTemplate {
        std::string address;
        Vec2 size;
    };

    Node* m_facilityLibraryRoot = nullptr;
    ElementTemplate m_facilityElementPrefab;
    Node* m_facilityListContent = nullptr;
    TorvButton* m_facilityTabButton = nullptr;
    Node* m_levelupToggleRoot = nullptr;
    Toggle* m_levelupToggleButton = nullptr;
    Node* m_itemLibraryRoot = nullptr;
    ElementTemplate m_itemElementPrefab;
    Node* m_itemListContent = nullptr;
    TorvButton* m_itemTabButton = nullptr;
    Node* m_capsuleLibraryRoot = nullptr;
    ElementTemplate m_capsuleElementPrefab;
    Node* m_capsuleListContent = nullptr;
    TorvButton* m_capsuleTabButton = nullptr;
    Node* m_tileLibraryRoot = nullptr;
    ElementTemplate m_tileElementPrefab;
    Node* m_tileListContent = nullptr;
    TorvButton* m_tileTabButton = nullptr;
    Node* m_rootTransform = nullptr;
    Node* m_windowRoot = nullptr;
    Node* m_blockMaskRoot = nullptr;
    int m_horizontal = 3;
    Vec2 m_spaces{0, 0};
    TorvButton* m_closeButton = nullptr;

    /// Returns once the window has slid open. Ignored while the window is open or opening.
    Task<> OpenTask();
    Task<> CloseTask();
    Task<> SetupTask();
    void SelectLibraryTab(Node* page);
    Task<> ChangeFacilityStatus(bool showLevelup);
    void Reload(Locale locale);

    bool IsInitialized() const { return m_initialized; }
    bool IsOpen() const { return m_isOpen; }
    const std::vector<FacilityLibraryElementUI*>& FacilityElements() const { return m_facilityElements; }
    const std::vector<ItemLibraryElementUI*>& ItemElements() const { return m_itemElements; }
    const std::vector<ItemLibraryElementUI*>& CapsuleElements() const { return m_capsuleElements; }
    const std::vector<ItemLibraryElementUI*>& GroundElements() const { return m_groundElements; }

    /// The card templates, which the window registers when it is made.
    static void RegisterCardTemplates();
    static constexpr const char* k_facilityElementAddress = "Prefabs/Title/FacilityLibraryElement.prefab";
    static constexpr const char* k_itemElementAddress = "Prefabs/Title/ItemLibraryElement.prefab";
    /// Capsules and grounds have no rarity: their cards have no rarity lamps.
    static constexpr const char* k_plainElementAddress = "Prefabs/Title/PlainLibraryElement.prefab";

    /// Normal items, by rarity; rows of equal rarity keep their order.
    static std::vector<const App::Settings::ItemData*> LibraryItems();
    static std::vector<const App::Settings::FacilitySetting::FacilityData*> LibraryFacilities();

protected:
    void OnAttach() override;
    void Start() override;

private:
    Task<> SetupListSize();
    void SetElementPosition(LibraryElementBase& card, int index) const;
    template <class Card, class Row>
    Task<> CreateTask(ElementTemplate prefab, Node* content, std::vector<Card*>* elements, const Row* row, int index);
    /// Removes what a failed set-up left, so that the next opening starts afresh.
    void DropCards();

    std::vector<FacilityLibraryElementUI*> m_facilityElements;
    std::vector<ItemLibraryElementUI*> m_itemElements;
    std::vector<ItemLibraryElementUI*> m_capsuleElements;
    std::vector<ItemLibraryElementUI*> m_groundElements;
    bool m_initialized = false;
    bool m_isOpen = false;
};

} // namespace Torv
