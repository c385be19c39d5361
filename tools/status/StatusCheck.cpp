/*
 * Builds a scrolling sheet of cards from the facility, item and special settings. The scene
 * function lays out one root node per group and hands the three to a StatusCheckTest, whose start
 * spawns the build. A build goes through the groups in turn; each record gets a hidden card, which
 * is filled with text and then a sprite, and shown once the sprite load has been awaited. A locale
 * button changes the locale first and then spawns the same build again, adding new cards to the
 * same roots.
 */
#include "StatusCheck.h"

#include "core/settings/FacilityLevelSetting.h"
#include "core/text/LocalizationUtility.h"
#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Palette.h"
#include "ui/assets/AssetLoadUtility.h"
#include "ui/input/SelectableExtensions.h"
#include "ui/theme/Builders.h"

namespace Torv::App::Test {
namespace {

using namespace Theme;

constexpr float k_cardWidth = 380;
constexpr float k_cardHeight = 580;
// One card height plus a gap of 30. The scene function sizes its sections with the same value, so
// card positions and section heights stay in step.
constexpr float k_rowHeight = 610;

/// A card: the name, the picture and the description. Hidden until it is filled.
template <class T>
T& MakeCard(Node& parent, Vec2 position) {
    // The parts are stacked by their distance from the card's top: title 20 to 76, picture 90 to
    // 270, description 284 to 564, which leaves 16 of the 580 free. Making one part taller means
    // moving those below it.
    Node& card = AddPanel(parent, "Card", {k_cardWidth, k_cardHeight}, PanelStyle::Card).GetNode();
    card.Place({0, 1}, position, {k_cardWidth, k_cardHeight});
    Label& title = AddLabel(card, "Title", "", {340, 56}, TextStyle::Heading);
    title.GetNode().Place({0.5f, 1}, {0, -20}, {340, 56});
    Image& image = AddIcon(card, "Image", "", 180);
    image.GetNode().Place({0.5f, 1}, {0, -90}, {180, 180});
    Label& description = AddLabel(card, "Description", "", {340, 280}, TextStyle::Paragraph);
    description.SetFontSize(k_textSmall).GetNode().Place({0.5f, 1}, {0, -284}, {340, 280});
    card.SetActive(false);
    // The title and the description are both labels, so swapping them here would still compile and
    // put each text in the other's place.
    return card.Add<T>(title, description, image);
}

// Ten records fill a row, and y goes negative as rows go down. Index 23 with a column width of 400
// is column 3 of row 2, at {1200, -1220}.
Vec2 Place(int index, float columnWidth, float offset = 0) {
    return {static_cast<float>(index % 10) * columnWidth + offset, -k_rowHeight * static_cast<float>(index / 10)};
}

// Gives the six digits for a color tag, without alpha. Clamping keeps each channel within 0 to
// 255, and so at two digits: 0.5 becomes 128, written 80.
std::string ColorHex(PaletteEntry entry) {
    const Color color = Palette::Get(entry);
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

} // namespace

void FacilityStatusUITest::SetupDescription(const Settings::FacilitySetting::FacilityData* facilityData, int level) {
    if (!facilityData)
        return;
    // The description belongs to the level's record, while the name below belongs to the facility.
    // A level without a record leaves the description empty, but the title is still set.
    const auto* levelData = Settings::FacilityLevelSetting::Instance()->FindFacilityLevelData(facilityData->ID, level);
    std::string description = levelData ? TextTable::GetFacilityDescription(levelData->ID) : "";
    if (!description.empty()) {
        // Tags are converted before the placeholders are cut out. The search resumes where the
        // last one was erased, so two in a row both go.
        description = TextUtility::ConvertTagText(std::move(description));
        // The sheet has no work values to put in.
        for (std::size_t at = description.find("{0}"); at != std::string::npos; at = description.find("{0}", at))
            description.erase(at, 3);
    }
    m_descriptionText.SetText(description);
    std::string name = TextTable::GetFacilityName(facilityData->ID);
    if (level > 1)
        name = "<color=#" + ColorHex(PaletteEntry::Yellow) + ">" + name + "+</color>";
    m_titleText.SetText(name);
}

// The texts are set before the wait for the sprite. Null data ends the task at once and leaves the
// card's texts as they were.
Task<> FacilityStatusUITest::SetupTask(const Settings::FacilitySetting::FacilityData* facilityData, int level) {
    if (!facilityData)
        co_return;
    SetupDescription(facilityData, level);
    co_await Core::LoadSpriteTask(m_image, Settings::FacilitySetting::GetSpriteAddress(*facilityData));
}

Task<> ItemStatusUITest::SetupTask(const Settings::ItemSetting::ItemData* itemData) {
    if (!itemData)
        co_return;
    m_titleText.SetText(TextTable::GetItemName(itemData->ID));
    m_descriptionText.SetText(TextUtility::ConvertTagText(TextTable::GetItemDescription(itemData->ID)));
    co_await Core::LoadSpriteTask(m_image, Settings::ItemSetting::GetSpriteAddress(*itemData));
}

Task<> ItemStatusUITest::SetupTask(const Settings::SpecialSetting::SpecialData* specialData) {
    if (!specialData)
        co_return;
    m_titleText.SetText(TextTable::GetSpecialName(specialData->ID));
    m_descriptionText.SetText(TextUtility::ConvertTagText(TextTable::GetSpecialDescription(specialData->ID)));
    co_await Core::LoadSpriteTask(m_image, Settings::SpecialSetting::GetSpriteAddress(*specialData));
}

// Spawned, not awaited, so the build can run on over later frames.
void StatusCheckTest::Start() {
    Life().Spawn(BuildTask());
}

// Each group is awaited as a whole before the next one is created. Indices restart at 0 in each
// group because each has its own root. The tasks hold pointers into the settings lists, which must
// therefore stay unchanged until the build ends.
Task<> StatusCheckTest::BuildTask() {
    m_isBuilt = false;
    std::vector<Task<>> facilities;
    const auto& facilityList = Settings::FacilitySetting::Instance()->FacilityDataList;
    for (int i = 0; i < std::ssize(facilityList); ++i)
        facilities.push_back(CreateFacilityTask(&facilityList[static_cast<std::size_t>(i)], i));
    co_await WhenAll(std::move(facilities));

    std::vector<Task<>> items;
    const auto& itemList = Settings::ItemSetting::Instance()->ItemDataList;
    for (int i = 0; i < std::ssize(itemList); ++i)
        items.push_back(CreateItemTask(&itemList[static_cast<std::size_t>(i)], i));
    co_await WhenAll(std::move(items));

    std::vector<Task<>> specials;
    const auto& specialList = Settings::SpecialSetting::Instance()->SpecialDataList;
    for (int i = 0; i < std::ssize(specialList); ++i)
        specials.push_back(CreateSpecialTask(&specialList[static_cast<std::size_t>(i)], i));
    co_await WhenAll(std::move(specials));
    m_isBuilt = true;
}

Task<> StatusCheckTest::CreateFacilityTask(const Settings::FacilitySetting::FacilityData* data, int index) {
    // The ID is logged before each card and after the last, so a record that stops the sheet can be found.
    Log::Info("{}", data->ID);
    // A facility's column is 800 wide, room for two cards at 400 each, so facilities with one card
    // and with two still line up.
    auto& first = MakeCard<FacilityStatusUITest>(*m_parts.facilityRoot, Place(index, 800));
    co_await first.SetupTask(data, 1);
    first.GetNode().SetActive(true);
    Log::Info("{}", data->ID);
    // Level 2 stands for all higher levels: a MaxLevel of 5 still gives two cards. The count
    // expected by the headless check relies on this.
    if (data->MaxLevel > 1) {
        auto& second = MakeCard<FacilityStatusUITest>(*m_parts.facilityRoot, Place(index, 800, 400));
        co_await second.SetupTask(data, 2);
        second.GetNode().SetActive(true);
    }
    Log::Info("{}", data->ID);
}

Task<> StatusCheckTest::CreateItemTask(const Settings::ItemSetting::ItemData* data, int index) {
    auto& card = MakeCard<ItemStatusUITest>(*m_parts.itemRoot, Place(index, 400));
    co_await card.SetupTask(data);
    card.GetNode().SetActive(true);
}

Task<> StatusCheckTest::CreateSpecialTask(const Settings::SpecialSetting::SpecialData* data, int index) {
    auto& card = MakeCard<ItemStatusUITest>(*m_parts.specialRoot, Place(index, 400));
    co_await card.SetupTask(data);
    card.GetNode().SetActive(true);
}

// The locale change is awaited first, so the build reads its texts after the switch. This task
// ends once the build is spawned; IsBuilt tells when the build itself is done.
Task<> StatusCheckTest::LoadTask(std::string code) {
    co_await LocalizationUtility::ChangeLocale(std::move(code));
    Life().Spawn(BuildTask());
}

// The three loaders share one signature without parameters, which lets the buttons and the
// headless check keep them in tables of member pointers.
Task<> StatusCheckTest::LoadJP() {
    return LoadTask("ja");
}
Task<> StatusCheckTest::LoadEN() {
    return LoadTask("en");
}
Task<> StatusCheckTest::LoadCN() {
    return LoadTask("zh-CN");
}

void BuildStatusCheckScene(Node& root) {
    Node& screen = root.AddChild("StatusCheck").Stretch();
    AddPanel(screen, "Backdrop", {1920, 1080}, PanelStyle::Inset).GetNode().Stretch();
    // Ten cards a row are 4000 units wide: the sheet is shown at a scale that fits the screen's width.
    constexpr float scale = 0.45f;
    ScrollView& scroll = AddScrollView(screen, "Sheet", {1880, 940});
    scroll.GetNode().Place({0.5f, 0}, {0, 10}, {1880, 940});
    // Rounds up to whole rows: 0 records take 0 rows, 10 take 1 and 11 take 2.
    const auto rows = [](std::size_t count) { return static_cast<float>((count + 9) / 10); };
    const float facilityHeight = rows(Settings::FacilitySetting::Instance()->FacilityDataList.size()) * k_rowHeight;
    const float itemHeight = rows(Settings::ItemSetting::Instance()->ItemDataList.size()) * k_rowHeight;
    const float specialHeight = rows(Settings::SpecialSetting::Instance()->SpecialDataList.size()) * k_rowHeight;
    Node& content = scroll.Content();
    // The scale applies to the child node only, so the content's height has to be scaled by hand.
    // With 3, 2 and 1 rows it is (1830 + 1220 + 610 + 240) * 0.45 = 1755.
    content.SetSize({1880, (facilityHeight + itemHeight + specialHeight + 3 * 80) * scale});
    Node& sheet = content.AddChild("Cards").Place({0, 1}, {10, 0}, {8000, 0});
    sheet.SetScale(scale);
    const auto section = [&sheet](std::string name, float top) -> Node& {
        return sheet.AddChild(std::move(name)).Place({0, 1}, {0, -top}, {8000, 0});
    };
    // Each section starts below the heights before it plus 80 for every section so far. With 3, 2
    // and 1 rows the tops are 80, 1990 and 3290.
    Node& facilities = section("Facilities", 80);
    Node& items = section("Items", facilityHeight + 160);
    Node& specials = section("Specials", facilityHeight + itemHeight + 240);

    auto& buttons = AddRow(screen, "Locales", k_gap);
    buttons.GetNode().Place({1, 1}, {-20, -20}, {0, k_touchSize});
    Button& jp = AddButton(buttons.GetNode(), "JP", "日本語", ButtonStyle::Secondary, {200, k_touchSize});
    Button& en = AddButton(buttons.GetNode(), "EN", "English", ButtonStyle::Secondary, {200, k_touchSize});
    Button& cn = AddButton(buttons.GetNode(), "CN", "简体中文", ButtonStyle::Secondary, {200, k_touchSize});
    auto& sheetView = screen.Add<StatusCheckTest>(
        StatusCheckTest::Parts{.facilityRoot = &facilities, .itemRoot = &items, .specialRoot = &specials});
    const std::pair<Button*, Task<> (StatusCheckTest::*)()> bindings[] = {
        {&jp, &StatusCheckTest::LoadJP}, {&en, &StatusCheckTest::LoadEN}, {&cn, &StatusCheckTest::LoadCN}};
    // The member pointer is captured by copy because the table is local to this function. The
    // sheet is captured by reference, and tying the subscription to its Life keeps a click from
    // reaching it afterwards.
    for (const auto& [button, load] : bindings)
        Core::OnLeftClickAsObservable(*button)
            .Subscribe([&sheetView, load](const PointerEvent&) { sheetView.Life().Spawn((sheetView.*load)()); })
            .AddTo(sheetView.Life());
}

} // namespace Torv::App::Test
