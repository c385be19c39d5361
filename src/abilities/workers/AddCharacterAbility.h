#pragma once

#include "abilities/common/RuleAbility.h"
#include "model/board/CharacterManager.h"

namespace Torv::App::InGame::Model {

/// One more worker, for as long as the ability lasts.
class AddCharacterAbility : public RuleAbility {
    void Start() override {
        Context().CharacterManager->AddCharacter(0, true);
        OnRemove([this] {
            if (Context().CharacterManager)
                Context().CharacterManager->RemoveCharacterWorkEnd(0);
        });
    }
};

} // namespace Torv::App::InGame::Model
