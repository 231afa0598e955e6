// The stored form of the records: each field is written under its own name, in the order given here.
// Renaming a field or a record loses it from every existing save.
#pragma once

#include <boost/describe/class.hpp>

#include "template/save/GameSave.h"
#include "template/save/GameSaveCurrent.h"

// The name of a kind of value: the element of a list item, and the `xsi:type` of a boxed value.
template <class T>
inline constexpr const char* kStoredName = T::kHasNoStoredName;

#define STORED_NAME(Type, name) \
    template <>                 \
    inline constexpr const char* kStoredName<Type> = name;
#define STORED_RECORD(Type, ...) STORED_NAME(Type, #Type) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))

STORED_NAME(bool, "boolean")
STORED_NAME(int, "int")
STORED_NAME(float, "float")
STORED_NAME(std::string, "string")
STORED_NAME(engine::DateTime, "dateTime")
STORED_NAME(engine::Vector3, "Vector3")
STORED_NAME(engine::Quaternion, "Quaternion")
STORED_NAME(BoxedValue, "anyType")
STORED_NAME(DynamicObjectType, "DynamicObjectType")
STORED_NAME(PatternType, "PatternType")
STORED_NAME(UpgradeType, "UpgradeType")

STORED_RECORD(LevelBallData, ballData)
STORED_RECORD(LevelUpgradeData, upgrades)
STORED_RECORD(UpgradeDataEntry, upgradeType, upgradeLevel, masterLevel)
STORED_RECORD(LevelProgressData, progress, levelOpened)
STORED_RECORD(TutorialDataEntry, TutorialID, Started, Progress, Completed)
STORED_RECORD(BallVisualSetSaveData, achieved)
STORED_RECORD(QuestData, progress, completed, claimed, started)
STORED_RECORD(BundlePurchaseSaveData, bundleName)
STORED_RECORD(SaveValuePair, Key, Value)
STORED_RECORD(ObjectSaveData, guid, genericValues)
STORED_RECORD(GenericKeyValuePair, Key, Value)

STORED_RECORD(GameSaveCurrent, playtime, rateustime, apprated, firstTime, lastLevelID, levelCounter, money, ticketCount,
              currentBallLevels, ballData, maxBallCount, levelProgressData, GameSaveData, UpgradeDatas, TutorialDatas,
              minEarnedMoneyAmount, ballVisualSaveData, patternSaveData, eventSentLevels, levelPatternIndex,
              upgradesMade, questData, numberOfUsesOfTheSpecialBall, patternChangedCount, mergeCount, unlockedScene,
              rewardedIndex, bundlePopUpIndex, extraBallLevel, visualSetIndex, bonusLevelPlayTime, lastLogin,
              lastDailyRewardGet, noads, bundlePurchaseSaveData, previousSceneName, vibrate, version, onboarding,
              firstWeekPassed)

STORED_RECORD(GameSave, firstTime, lastLevelID, levelCounter, money, currentBallLevel, ballData, GameSaveData,
              UpgradeDatas, TutorialDatas, unlockedScene, rewardedIndex)

#undef STORED_RECORD
#undef STORED_NAME
