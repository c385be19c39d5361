#pragma once

#include "support/LogCapture.h"
#include "support/ModelFixture.h"

#include <gmock/gmock.h>

namespace Torv::Testing {

using ::testing::AnyOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

/// A run of the rules alone, with shortcuts to its master data, its stages and its token counts.
class LogicFixture : public ModelFixture {
protected:
    /// The IDs are the prefix followed by 0, 1, ...
    void DefineFacilities(const std::string& prefix, int count, int rarity = 1) {
        for (int i = 0; i < count; ++i)
            DefineFacility(prefix + std::to_string(i)).Rarity = rarity;
    }

    StageSetting::StageData& Stage(int index) { return master.Stage.StageDataList.at(index); }
    void RenameLevel(const std::string& id) { playData.GameLevelID = master.Level.LevelDataList[0].ID = id; }
    int& Tokens(TokenType type) { return playData.TokenCount[ToIndex(type)]; }

    static std::vector<std::string> IDs(const FacilityDeal& deal) {
        std::vector<std::string> ids;
        for (const auto& card : deal)
            ids.push_back(card->ID);
        return ids;
    }

    static std::vector<std::string> IDs(const std::vector<ShopItemData>& slots) {
        std::vector<std::string> ids;
        for (const auto& slot : slots)
            ids.push_back(slot.ID);
        return ids;
    }
};

} // namespace Torv::Testing
