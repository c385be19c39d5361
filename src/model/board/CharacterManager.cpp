/*
 * Keeps the list of walking workers and ties it to the stage: a worker added before the stage
 * starts waits for StageStart, while one added during a stage sets out from AddCharacter. Setup
 * has to run first, because adding and removing go through the context it stores. A worker removed
 * singly is announced while still in the list; Clear drops them all without an announcement.
 */
#include "model/board/CharacterManager.h"

#include "core/run/PlayData.h"
#include "model/Retire.h"

namespace Torv::App::InGame::Model {
namespace {

constexpr std::string_view k_townWithoutWorkers = "RobotTown";

void Dismiss(std::shared_ptr<CharacterBase> character) {
    character->Clear();
    Retire(std::move(character));
}

} // namespace

void CharacterManager::Setup(GameLogicContext& context) {
    m_context = &context;
    context.OnStageStartObservable.Subscribe([this] { StageStart(); }).AddTo(m_disposable);
}

void CharacterManager::Clear() {
    // The list is emptied before the first worker is cleared, so code called from there finds no
    // workers left.
    for (auto& character : std::exchange(m_characters, {}))
        Dismiss(std::move(character));
    m_disposable.Dispose();
}

void CharacterManager::StageStart() {
    for (const auto& character : m_characters)
        character->ActionStartTask();
}

bool CharacterManager::HasWorkers(std::string_view townID) {
    return townID != k_townWithoutWorkers;
}

void CharacterManager::AddCharacter(int startPosIndex, bool isUpdateCount) {
    if (!HasWorkers(PlayData::Instance()->TownID))
        return;
    const auto character = CharacterBuilder::CreateCharcter(*m_context, startPosIndex);
    m_characters.push_back(character);
    m_context->OnAddedCharacterSubject.OnNext(character.get());
    m_context->OnAddCharacterSubject.OnNext({startPosIndex, isUpdateCount});
    if (m_context->IsStageStarted)
        character->ActionStartTask();
}

void CharacterManager::RemoveCharacterWorkEnd(int startPosIndex) {
    // Searched from the back because new workers are appended: of two with the same start
    // position, at indexes 1 and 3, the one at 3 goes.
    for (int index = static_cast<int>(m_characters.size()) - 1; index >= 0; --index) {
        const CharacterBase& character = *m_characters[index];
        if (character.StartPosIndex() != startPosIndex)
            continue;
        m_context->OnUpdateCharacterSubject.OnNext({.CharacterIndex = index,
                                                    .UpdateType = CharacterUpdateType::Remove,
                                                    .StartPosition = character.Position(),
                                                    .EndPosition = character.Position()});
        return RemoveCharacter(index);
    }
}

void CharacterManager::RemoveCharacter(int index) {
    if (index < 0 || index >= std::ssize(m_characters))
        return;
    const auto character = m_characters[index];
    m_context->OnRemoveCharacterSubject.OnNext(character.get());
    Dismiss(character);
    // Erased by pointer and not by index, since the listeners above may have shifted the
    // positions.
    std::erase(m_characters, character);
}

} // namespace Torv::App::InGame::Model
