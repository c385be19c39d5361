/*
 * Builds a tile's ground from its master row and refuses unknown IDs and types before an object
 * exists, so a caller gets either a ground with its row set or null.
 */
#include "model/board/GroundBase.h"

namespace Torv::App::InGame::Model {

std::string GroundBase::IconAddress() const {
    return GroundSetting::GetSpriteAddress(*m_groundData);
}

std::unique_ptr<GroundBase> GroundBuilder::CreateGround(const std::string& id) {
    const auto* row = GroundSetting::Instance()->FindGroundData(id);
    if (!row) {
        Log::Error("地面：{}が見つかりませんでした", id);
        return nullptr;
    }
    if (row->Type != GroundType::Empty && row->Type != GroundType::SimpleGround) {
        Log::Error("地面タイプ：{0}が見つかりませんでした", static_cast<int>(row->Type));
        return nullptr;
    }
    // Both accepted types yield the same class.
    auto ground = std::make_unique<GroundBase>();
    ground->Setup(*row);
    return ground;
}

} // namespace Torv::App::InGame::Model
