/*
 * Tests the text form of saved games: that records come back unchanged, that XML laid out in other
 * ways is read, and that unsound input throws. The helpers wrap small fragments into a full
 * record, so a test spells out just the part it is about. The cipher and the keyed values of an
 * object record are tested on their own at the end.
 */
#include <bit>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "template/SampleSaves.h"
#include "template/save/GameSave.h"
#include "template/save/GameSaveCurrent.h"
#include "template/save/Helper.h"
#include "template/save/ValueText.h"

using namespace engine;
using namespace Tolva::Helpers;
using testing::ElementsAre;

namespace {

GameSaveCurrent ReadFields(std::string_view fields) {
    return Helper::Deserialize<GameSaveCurrent>(fmt::format("<GameSaveCurrent>{}</GameSaveCurrent>", fields));
}

std::string InObjectRecord(std::string_view value) {
    return fmt::format(
        "<GameSaveData><SaveValuePair><Value><ObjectSaveData><genericValues><GenericKeyValuePair><Key>key</Key>{}"
        "</GenericKeyValuePair></genericValues></ObjectSaveData></Value></SaveValuePair></GameSaveData>",
        value);
}

// The checked accessors throw when a part is absent, which fails the test cleanly. The result
// points into the record, which has to stay alive.
const ObjectSaveData& FirstObjectRecord(const GameSaveCurrent& record) {
    return record.GameSaveData.at(0).Value.value().at(0);
}

TEST(SaveFormat, ARecordWithEveryKindOfValueIsWrittenBackToTheLetter) {
    const auto record = Helper::Deserialize<GameSaveCurrent>(SampleSave("current.xml"));
    EXPECT_EQ(Helper::Serialize(record), SampleSave("current.xml"));
    EXPECT_EQ(record.money, 1e15f);
    EXPECT_FALSE(record.ballData.at(1).ballData);
    EXPECT_EQ(FirstObjectRecord(record).Get<Quaternion>("rotation"), Quaternion(0.8f, 0, 0.6f, 0));
    EXPECT_EQ(FirstObjectRecord(record).Get<std::string>("name"), "Coil & <Coin> \u00e9");

    const std::string old = SampleSave("previous-format.xml");
    EXPECT_EQ(Helper::Serialize(Helper::Deserialize<GameSave>(old)), old);
}

TEST(SaveFormat, OtherWritersMayOrderSpaceAndPrefixAsTheyLike) {
    // The money inside the unknown element must not be taken for the record's own. A comment
    // inside a number is skipped, so 1 and 2 read as 12, and the type is known by its name
    // whatever the prefix. Vibrate is left out and keeps its default of true.
    const auto record = Helper::Deserialize<GameSaveCurrent>(
        "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-16'?>\r\n<GameSaveCurrent xmlns:i='i'>\r\n"
        "<noads>1</noads><future><money>9</money></future><money>\r\n +1.5e3 </money><version i:nil='true'/>"
        "<maxBallCount>\r\n<int>1<!-- -->2</int><future/><int><![CDATA[3]]></int></maxBallCount>" +
        InObjectRecord("<Value xmlns:q1='q' i:type='q1:int'>4</Value>") + "</GameSaveCurrent>");

    EXPECT_TRUE(record.noads);
    EXPECT_TRUE(record.vibrate);
    EXPECT_EQ(record.money, 1500);
    EXPECT_FALSE(record.version);
    EXPECT_THAT(record.maxBallCount, ElementsAre(12, 3));
    EXPECT_EQ(FirstObjectRecord(record).Get<int>("key"), 4);
    // The text has no guid, so one of the random kind, version 4, is made while reading.
    EXPECT_THAT(FirstObjectRecord(record).guid,
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(SaveFormat, WhatIsNotASoundRecordIsRefused) {
    // Opens 50,000 nested lists and then closes them. Such depth has to end in an exception and
    // not in an exhausted call stack.
    std::string nested = "<Value xsi:type='ArrayOfAnyType'>";
    for (const char* tag : {"<anyType xsi:type='ArrayOfAnyType'>", "</anyType>"}) {
        for (int depth = 0; depth < 50'000; ++depth) {
            nested += tag;
        }
    }
    // Among these are a number one above the largest int, 2147483647, and 29 February in 2023,
    // which was no leap year.
    for (const std::string& fields : std::vector<std::string>{
             "<money>12", "<money>1,5</money>", "<money/>", "<ticketCount>2147483648</ticketCount>",
             "<noads>yes</noads>", "<lastLogin>2023-02-29T00:00:00</lastLogin>",
             "<upgradesMade><UpgradeType>Warp</UpgradeType></upgradesMade>",
             InObjectRecord("<Value xsi:type='Vector4'/>"), InObjectRecord(nested + "</Value>")}) {
        EXPECT_THROW(ReadFields(fields), std::runtime_error) << fields.substr(0, 200);
    }
    EXPECT_THROW(Helper::Deserialize<GameSaveCurrent>(SampleSave("previous-format.xml")), std::runtime_error);
}

TEST(SaveFormat, TextsAndFloatsComeBackUnchanged) {
    // XML does not allow the last character as it is, and parsers may turn a bare carriage return
    // into a line feed, so both need special care in writing.
    for (const char* text : {"", " ", " a\r\n\tb ", "]]>&amp;\"'\x01"}) {
        const std::string xml = Helper::Serialize(GameSaveCurrent{.previousSceneName = text});
        EXPECT_EQ(Helper::Deserialize<GameSaveCurrent>(xml).previousSceneName, text);
    }
    // Walks the bit patterns from zero up to just below infinity, some 20,000 values from the
    // tiniest to the largest. The negation brings the minus sign into the text as well.
    for (std::uint32_t bits = 0; bits < 0x7f800000; bits += 104'729) {
        float read = 0;
        ASSERT_TRUE(FromText(ToText(-std::bit_cast<float>(bits)), read)) << bits;
        ASSERT_EQ(-read, std::bit_cast<float>(bits));
    }
}

TEST(SaveFormat, TheCipherIsThatOfOpenssl) {
    // Another pass phrase gives other cipher text, so the comparison holds for the default alone.
    if (Helper::hash != "coil-and-coin-save-v1") {
        GTEST_SKIP() << "The sample was enciphered with the default pass phrase.";
    }
    EXPECT_EQ(Helper::Encrypt("<money>12.5</money>"), "vyqaRJEt39uBP9vQW1E99YQeoQR2+guq");
}

TEST(SaveFormat, AnyTextSurvivesTheCipherAndDamagedCipherTextIsRefused) {
    // Grows the text by one character a round, from 0 to 24, to meet different amounts of padding.
    // The characters include a zero byte at the start and values above 127, such as 4 * 37 = 148.
    for (std::string text; text.size() < 25; text += static_cast<char>(text.size() * 37)) {
        EXPECT_EQ(Helper::Decrypt(Helper::Encrypt(text) + "\r\n"), text);
    }
    for (const char* damaged : {"", "====", "A===", "not base64!", "AAAA", "AAAAAAAAAAA"}) {
        EXPECT_THROW(Helper::Decrypt(damaged), std::runtime_error) << damaged;
    }
}

TEST(ObjectRecord, TheFirstValueOfAKeyCountsAndAWrongKindThrows) {
    ObjectSaveData record;
    record.AddGenericValue("time", 1.0f);
    record.AddGenericValue("time", 2.0f);
    // Changes the first of the two entries, which is also the one Get finds. Keys are
    // case-sensitive, and changing an unknown key adds nothing, so the size stays at 2.
    record.ChangeGenericValue("time", 3.0f);
    record.ChangeGenericValue("Time", 4.0f);

    EXPECT_EQ(record.genericValues.size(), 2);
    EXPECT_EQ(record.Get<float>("time"), 3);
    EXPECT_THROW(record.Get<int>("time"), std::runtime_error);
    EXPECT_THROW(record.Get<float>("Time"), std::runtime_error);
}

}  // namespace
