/*
 * Turns a town ID into a position and returns a reference to that town's member, so callers change
 * the stored progress in place.
 */
#include "core/save/StageClearStatus.h"

#include "core/settings/TownSetting.h"

namespace Torv::App {
namespace {

using Settings::TownType;

// "MaxCount" is refused as well, since its value would otherwise serve as an index.
std::size_t TownIndex(std::string_view townID) {
    const auto town = Core::ParseEnum<TownType>(townID);
    return Core::ToIndex(town && town != TownType::MaxCount ? *town : TownType::OfficeTown);
}

} // namespace

std::vector<std::string>& StageClearStatus::GetClearList(std::string_view townID) {
    // The order must follow the values of TownType, because TownIndex supplies the subscript.
    const std::array lists{&OfficeTownClearList, &ResourceTownClearList, &MerchantTownClearList, &RobotTownClearList,
                           &LuckyTownClearList};
    return *lists[TownIndex(townID)];
}

ChallengeData& StageClearStatus::GetChallengeData(std::string_view townID) {
    const std::array records{&OfficeTownChallengeData, &ResourceTownChallengeData, &MerchantTownChallengeData,
                             &RobotTownChallengeData, &LuckyTownChallengeData};
    return *records[TownIndex(townID)];
}

} // namespace Torv::App
