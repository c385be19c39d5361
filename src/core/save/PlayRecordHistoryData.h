#pragma once

#include "core/run/RunRecords.h"

namespace Torv::App {

/// One finished run of the play history. The member names and their order are part of the save format.
struct PlayRecordHistoryData {
    std::string townID;
    std::string levelID;
    bool isClear = false;
    BigInteger totalMoney;
    int totalWorkCount = 0;
    int developmentLevel = 0;
    std::vector<int> getResources;
    std::vector<int> useResources;
    std::vector<std::string> itemList;
    std::string timeStamp; ///< Local time as "yyyyMMddHHmmss"; also names the screenshot.
    bool isFav = false;    ///< Kept beyond the history's limit.

    PlayRecordHistoryData() = default;
    PlayRecordHistoryData(const InGame::Data::PlayRecordData& record, std::string town, std::string gameLevelID,
                          bool clear, std::string time)
        : townID(std::move(town)), levelID(std::move(gameLevelID)), isClear(clear), totalMoney(record.totalMoney),
          totalWorkCount(record.totalWorkCount), developmentLevel(record.developmentLevel),
          getResources(record.getResources.begin(), record.getResources.end()),
          useResources(record.useResources.begin(), record.useResources.end()), itemList(record.itemList),
          timeStamp(std::move(time)) {}
};
BOOST_DESCRIBE_STRUCT(PlayRecordHistoryData, (),
                      (townID, levelID, isClear, totalMoney, totalWorkCount, developmentLevel, getResources,
                       useResources, itemList, timeStamp, isFav))

} // namespace Torv::App
