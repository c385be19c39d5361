/*
 * Books gains and uses of resources in PlayData, as a change of the stock and as a running total
 * in the play record, and tells subscribers in between.
 */
#include "model/rules/ResourceUtility.h"

#include "core/run/PlayData.h"
#include "model/GameLogicContext.h"

namespace Torv::App::InGame::Model::ResourceUtility {

void GetResource(ResourceType type, int count, GameLogicContext& context, bool isItem) {
    PlayData& play = *PlayData::Instance();
    const auto index = ToIndex(type);
    play.ResourceCount[index] = SaturatingAdd(play.ResourceCount[index], count);
    // A subscriber sees the new stock, but a record that does not yet include this gain.
    if (count > 0)
        context.OnGetResourceSubject.OnNext({type, count, isItem});
    int& recorded = play.PlayRecordData.getResources[index];
    recorded = SaturatingAdd(recorded, count);
}

void UseResource(ResourceType type, int count, GameLogicContext& context, bool isItem) {
    PlayData& play = *PlayData::Instance();
    const auto index = ToIndex(type);
    // A stock of 3 and a use of 5 leave -2.
    play.ResourceCount[index] = SaturatingSubtract(play.ResourceCount[index], count);
    if (count > 0)
        context.OnUseResourceSubject.OnNext({type, count, isItem});
    // Uses have a total of their own, so the record of gains is not reduced by spending.
    int& recorded = play.PlayRecordData.useResources[index];
    recorded = SaturatingAdd(recorded, count);
}

int GetResourceCount(ResourceType type) {
    return PlayData::Instance()->ResourceCount[ToIndex(type)];
}

} // namespace Torv::App::InGame::Model::ResourceUtility
