/*
 * Names the sounds and the music that the audio code plays by key.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Torv::Audio {

// The enumerator names are also file names: TorvScriptableAudioSetting::Default builds
// "Audio/SE/GetCoin.wav" from GetCoin. Renaming or adding a key therefore needs a clip of the same
// name.
BOOST_DEFINE_ENUM_CLASS(SEKey, GetCoin, ButtonFocus, ButtonSelect, PowerUpFacility, WorkStart, FacilityBuild,
                        GetResource, UseFacilityAbility, TileFocus, FacilityDestroy, TransitionInGame, CardSlideIn,
                        StageStartPopup, StartFacilitySelect, WaveClear, AddWorker, RemoveWorker, NewRecord,
                        ResultRankingPopup, ResultScorePopup, GetCoin2, GetCoin3, GetCoin4, SpecialLottery, Payment,
                        Confirm, BackButton, Locking, ShopItemPopup, ShopItemLocking, DevelopmentLevelUp,
                        DevelopmentLevelDown)

BOOST_DEFINE_ENUM_CLASS(BGMKey, Main, Shop)

/// The sound of one typed character of a dialogue.
inline constexpr const char* k_dialogueBlipAddress = "Audio/SE/DialogueBlip.wav";

} // namespace Torv::Audio
