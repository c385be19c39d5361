# Breaks a copy of the assets in known ways: the check must fail and name each fault with its file and row.
set(copy ${WORK}/content-faults)
file(REMOVE_RECURSE ${copy})
file(MAKE_DIRECTORY ${copy})
# Real copies: the build links these folders to the sources.
execute_process(COMMAND cp -RL ${ASSETS}/data ${ASSETS}/text ${copy} COMMAND_ERROR_IS_FATAL ANY)
foreach(folder data text)
  if(IS_SYMLINK ${copy}/${folder})
    message(FATAL_ERROR "${copy}/${folder} is still a link")
  endif()
endforeach()
file(CREATE_LINK ${ASSETS}/Sprite ${copy}/Sprite SYMBOLIC)
# A sound that is not one, and a missing piece of music.
execute_process(COMMAND cp -RL ${ASSETS}/Audio ${copy} COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${copy}/Audio/SE/GetCoin.wav "RIFF and no more")
file(REMOVE ${copy}/Audio/BGM/Shop.ogg)

function(append file line)
  file(APPEND ${copy}/${file} "${line}\n")
endfunction()
# A text whose English has an open bracket and loses the placeholder, and a character no font has.
append(text/ItemTitle.csv "Fault,ソーラー{0},Solar [Cell,太阳能{0},太陽能{0}🦄")
# A text that uses a word for which the texts have another.
append(text/ItemTitle.csv "OldWords,タップ,Taps,点击,點擊")
# A multiplier written with the letter x, and an English straight apostrophe.
append(text/ItemTitle.csv "OldSigns,コイン x2,Don't miss: x 1.5,金币×2,金幣×2")
# Two facilities as pictures side by side, which no reader can name.
append(text/ItemTitle.csv "BarePictures,#JunkPile##Crate#,Crate,木箱,木箱")
# A locked town whose lock text is gone.
file(READ ${copy}/text/UIText/Title.csv titles)
string(REGEX REPLACE "TownLockText_RobotTown,[^\n]*\n" "" titles "${titles}")
file(WRITE ${copy}/text/UIText/Title.csv "${titles}")
# A tutorial whose first clear gives no re-draw token, which its fourth draw teaches.
file(READ ${copy}/data/StageSetting.csv stageRows)
string(REPLACE "\n0,0,30,40,3,2,1," "\n0,0,30,40,3,0,1," stageRows "${stageRows}")
file(WRITE ${copy}/data/StageSetting.csv "${stageRows}")
# Two Item_GetResource rows that pay each other, and a self-removing item given by a level.
append(data/AbilitySetting.csv "LoopA,Item_GetResource,1,Energy,Item_PartsResource,None,")
append(data/AbilitySetting.csv "LoopB,Item_GetResource,1,Parts,Item_EnergyResource,None,")
append(data/ItemSetting.csv "Loop,Level,LoopA/LoopB/Loop_c,SolarCell,3,1")
append(data/AbilitySetting.csv "Loop_c,Item_LotteryTicket,1/2,,Item_Coin,None,")
file(READ ${copy}/data/LevelSetting.csv levels)
string(REPLACE "Level2,Normal,2,Paperwork," "Level2,Normal,2,Paperwork/Loop," levels "${levels}")
file(WRITE ${copy}/data/LevelSetting.csv "${levels}")

# A town without workers whose development level makes workers faster.
append(data/DevelopmentLevelSetting.csv "RobotTown,45,DevSkill,DevSkill")

# The two development levels that raise tokens lose that kind, which then no owner in reach builds.
file(READ ${copy}/data/AbilitySetting.csv abilities)
string(REPLACE ",Dev_TokenUP," ",Passive," abilities "${abilities}")
file(WRITE ${copy}/data/AbilitySetting.csv "${abilities}")

execute_process(COMMAND ${CHECK} ${copy} OUTPUT_VARIABLE out RESULT_VARIABLE result)
if(result EQUAL 0)
  message(FATAL_ERROR "The broken assets passed:\n${out}")
endif()
foreach(expected
    "text/ItemTitle.csv:[0-9]+: Fault: the en text has a \\[ left open"
    "text/ItemTitle.csv:[0-9]+: Fault: the ja text has the placeholders"
    "text/ItemTitle.csv:[0-9]+: Fault: the zh-TW font has no glyph"
    "text/ItemTitle.csv:[0-9]+: OldWords: the en text says \"tap\", which the texts call \"click\""
    "text/ItemTitle.csv:[0-9]+: OldWords: the ja text says \"タップ\", which the texts call \"クリック\""
    "text/ItemTitle.csv:[0-9]+: OldSigns: the ja text writes a multiplier \"x2\" with an x"
    "text/ItemTitle.csv:[0-9]+: OldSigns: the en text writes a multiplier \"x 1\" with an x"
    "text/ItemTitle.csv:[0-9]+: OldSigns: the en text has a straight apostrophe"
    "text/ItemTitle.csv:[0-9]+: BarePictures: the ja text shows #JunkPile##Crate# as bare pictures"
    "data/LevelSetting.csv:[0-9]+: the tutorial's first stage needs three draws"
    "text/UIText.csv: no text TownLockText_RobotTown \\(for the locked town\\)"
    "data/AbilitySetting.csv:[0-9]+: Item_GetResource rows Loop[AB], Loop[AB] pay one another"
    "data/LevelSetting.csv:4: Level2: the level item Loop removes itself"
    "data/AbilitySetting.csv: Dev_TokenUP is used by nothing a player can meet"
    "data/DevelopmentLevelSetting.csv:[0-9]+: RobotTown has no workers, yet its development level 45 gives DevSkill"
    "Audio/SE/GetCoin.wav: the sound is missing or cannot be read"
    "Audio/BGM/Shop.ogg: the sound is missing or cannot be read")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "No line matches \"${expected}\" in:\n${out}")
  endif()
endforeach()

# Data that the game itself refuses at load stops the check there, in the game's words, a line for each: a first cell
# off the board,
file(READ ${copy}/data/TileSetting.json tiles)
string(REPLACE "{\"x\": 2, \"y\": 4}" "{\"x\": 2, \"y\": 5}" tiles "${tiles}")
file(WRITE ${copy}/data/TileSetting.json "${tiles}")
# Level1 without its stage 2, and a level with no stage rows at all,
file(READ ${copy}/data/StageSetting.csv stageRows)
string(REGEX REPLACE "\n1,2,[^\n]*" "" stageRows "${stageRows}")
file(WRITE ${copy}/data/StageSetting.csv "${stageRows}")
append(data/LevelSetting.csv "Stageless,Normal,99,,Level1,,,,")
# random changes weighed for rarities 0 and 1 alone,
file(READ ${copy}/data/GameSetting.json game)
string(REPLACE "\"RandomChengeRarityWeight\": [0, 45, 35, 16, 4]" "\"RandomChengeRarityWeight\": [0, 45]" game "${game}")
file(WRITE ${copy}/data/GameSetting.json "${game}")
# a facility of rarity 5 whose second level has no row,
append(data/FacilitySetting.csv "Oddity,Normal,True,False,False,False,2,3,WaterWheel,5,100")
append(data/FacilityLevelSetting.csv "Oddity_1,Oddity,1,3,5,0.5,1,None,")
# and an item named like a facility.
append(data/ItemSetting.csv "WaterWheel,Normal,SolarCell_a,SolarCell,3,1")
execute_process(COMMAND ${CHECK} ${copy} OUTPUT_VARIABLE out RESULT_VARIABLE result)
if(result EQUAL 0)
  message(FATAL_ERROR "The assets that the game refuses passed:\n${out}")
endif()
foreach(expected
    "TileSetting.json: the first cell \\(2, 5\\) is off the board"
    "StageSetting.csv, level 1 of Level1: stage 2 of 0 to [0-9]+ is missing"
    "LevelSetting.csv, Stageless: no stage rows with Level 99"
    "GameSetting.json: RandomChengeRarityWeight needs one weight per rarity 0 to 4"
    "FacilitySetting.csv, Oddity: Rarity 5 is not 1 to 4"
    "FacilitySetting.csv, Oddity: no row for level 2 in FacilityLevelSetting.csv"
    "ItemSetting.csv, WaterWheel: the ID is already a row of FacilitySetting.csv")
  if(NOT out MATCHES "data: the game cannot load its master data: ${expected}")
    message(FATAL_ERROR "No line matches \"${expected}\" in:\n${out}")
  endif()
endforeach()
