#pragma once

#include "core/settings/FacilityLevelSetting.h"
#include "engine/runtime/Lifetime.h"
#include "engine/runtime/Palette.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "model/events/TileEvents.h"
#include "ui/widgets/LightedGaugeUI.h"

#include <optional>

namespace Torv::App::InGame::View {

using Settings::FacilitySetting;
using FacilityRow = FacilitySetting::FacilityData;

/// One reward bonus of a facility: the icon of its source and its value.
class FacilityBuffUI : public Component {
public:
    FacilityBuffUI(Image& iconImage, Label& text) : m_iconImage(iconImage), m_text(text) {}

    /// Completes without loading the icon when `ct` is cancelled first.
    Task<> SetupTask(int value, std::string valueText, std::string assetPath, CancellationToken ct);

    /// The colour of a bonus's text: grey below x1, then green, blue and orange from x1, x2 and x3.
    static PaletteEntry ValueColor(int value);

private:
    Image& m_iconImage;
    Label& m_text;
};

/// The card that explains a facility: picture, name, the description of a level, work reward and time with what
/// abilities change of them, rarity, development level and reward bonuses. Every call fills the whole card again; only
/// the newest of overlapping calls leaves its bonus rows.
class FacilityStatusUI : public Component {
public:
    struct Parts {
        Label* titleText = nullptr;
        Label* descriptionText = nullptr;
        /// Hidden for facilities that do not work.
        Node* statusRoot = nullptr;
        Label* workRewardText = nullptr;
        /// Each difference sits in a container of its own (its parent), shown only while it holds a difference.
        Label* addWorkRewardText = nullptr;
        Label* workTimeText = nullptr;
        Label* addWorkTimeText = nullptr;
        /// Element i stands for development level i + 1.
        std::vector<Node*> developmentLevelUI;
        UI::Common::LightedGaugeUI* rarityGaugeUI = nullptr;
        Node* buffListRoot = nullptr;
        /// The template of a bonus row, whose node carries a FacilityBuffUI.
        std::string buffUIAsset;
        Image* image = nullptr;
        /// Tinted in the rarity's colour, when there is one.
        Image* rarityFrame = nullptr;
    };

    explicit FacilityStatusUI(Parts parts) : m_parts(std::move(parts)) {}

    /// The whole card. Without a status it shows level 1 from the master data. A null row changes nothing.
    Task<> Setup(const FacilityRow* facilityData, std::optional<Data::FacilityStatus> facilityStatus, bool isShowBuff,
                 bool activeStatusText);
    /// All but the rarity and the picture, for a given level. A level above the facility's last shows the last, with
    /// a line that says it goes no higher; a level without a master row changes nothing.
    Task<> SetupDescription(const FacilityRow* facilityData, int level,
                            std::optional<Data::FacilityStatus> facilityStatus, bool isShowBuff, bool activeStatusText);

    const Parts& GetParts() const { return m_parts; }

protected:
    void OnDestroy() override { m_setupCts.End(); }

private:
    Task<FacilityBuffUI*> CreateBuffUI(Data::FacilityStatusBuffData data, CancellationToken ct);
    void WriteWorkValues(const FacilityRow& facilityData, const Settings::FacilityLevelData& levelData,
                         const std::optional<Data::FacilityStatus>& facilityStatus);

    Parts m_parts;
    std::vector<FacilityBuffUI*> m_buffUIList;
    Lifetime m_setupCts;
};

/// The address of the bonus-row template that the cards built below use.
inline constexpr const char* k_facilityBuffUIAddress = "Prefabs/UI/FacilityBuffUI.prefab";

/// A facility card in the game's look, filling a node of `size` under `parent`. Its node is the card's root: hide and
/// slide that.
FacilityStatusUI& AddFacilityStatusCard(Node& parent, std::string name, Vec2 size);

} // namespace Torv::App::InGame::View
