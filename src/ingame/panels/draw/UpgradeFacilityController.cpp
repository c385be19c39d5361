#include "ingame/panels/draw/UpgradeFacilityController.h"

namespace Torv::App::InGame::View {

UpgradeFacilityController::UpgradeFacilityController(FacilitySelectView& facilitySelectView,
                                                     TileSelectView& tileSelectView,
                                                     ReplaceTileSelectView& replaceTileSelectView,
                                                     TileViewManager& tileViewManager, TimerView& timerView)
    : m_facilitySelectView(facilitySelectView), m_tileSelectView(tileSelectView),
      m_replaceTileSelectView(replaceTileSelectView), m_tileViewManager(tileViewManager), m_timerView(timerView) {}

UpgradeFacilityController::~UpgradeFacilityController() = default;

std::unique_ptr<UpgradeFacilityController> UpgradeFacilityController::Create() {
    return nullptr;
}

Task<> UpgradeFacilityController::UpgradeFacilityTask(Data::UpgradeFacilityArgs) {
    return {};
}

Task<> UpgradeFacilityController::ReLotteryFacilityTask(Data::UpgradeFacilityArgs) {
    return {};
}

Task<> UpgradeFacilityController::HoldFacilityResultTask(Data::HoldFacilityResultArgs) {
    return {};
}

Task<> UpgradeFacilityController::FacilitySelectTask(Data::UpgradeFacilityArgs, bool, bool, bool) {
    return {};
}

Task<> UpgradeFacilityController::FacilitySelectAfterTask(Data::UpgradeFacilityArgs, int) {
    return {};
}

Task<> UpgradeFacilityController::ReplaceResultTask(std::optional<Data::ReplaceFacilityArgs>,
                                                    Data::UpgradeFacilityArgs) {
    return {};
}

Task<> UpgradeFacilityController::PlaceTask(TileSelectData) {
    return {};
}

} // namespace Torv::App::InGame::View
