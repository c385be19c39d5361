#pragma once

namespace Torv::App::Title::Model {

class TitleModel {
public:
    /// Ends the game at the end of the frame.
    void GameEnd();
};

} // namespace Torv::App::Title::Model
