/*
 * Plays the whole game by script and checks what its local analytics, mediation and remote
 * configuration services do. Analytics are judged by the journal, a file with one JSON record per
 * line that `Journal` reads back by event name; the consent given in `Boot` decides whether
 * anything gets there. The mediation tests start in the Workbench scene instead, load
 * advertisements with `Preload`, show them through `Ask` and compare the collected answers. Loads
 * and closings take game time, so a `Play` with a wait has to come before their results are
 * checked.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Scenes.h"
#include "scenes/Scenes.h"
#include "sdk/core/VortanRegistry.h"
#include "services/EventJournal.h"
#include "services/LocalFirstAnalytics.h"
#include "services/LocalMediation.h"
#include "services/LocalSecondAnalytics.h"
#include "support/PlayTest.h"

using namespace engine;
using namespace Zelo::Vortan::Runtime;
using Core::Vortan;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class ServicesTest : public PlayTest {
protected:
    // The waits leave time for the question to appear before the tap and for the services to start
    // after it.
    void Boot(const std::string& answer) { Play("wait 0.5\ntap " + answer + "\nwait 2"); }

    std::vector<json> Journal(const std::string& event) const {
        std::vector<json> records;
        // A missing file simply yields no records. Tests that must prove nothing was written
        // therefore check that the file does not exist.
        std::ifstream file(folder.Path() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            // A line that is not valid JSON makes `parse` throw and so fails the test. A record
            // without an "event" key compares as null and is passed over.
            if (json record = json::parse(line); record["event"] == event) {
                records.push_back(std::move(record));
            }
        }
        return records;
    }
};

TEST_F(ServicesTest, TheFirstStartAsksForConsentAndTheSecondGoesStraightToTheStage) {
    // Ten seconds without a tap show that the question stays until it is answered.
    Play("wait 10\nexpect YOUR PRIVACY\ntap ConsentAccept\nwait 0.4\nexpect Loading\nwait 1.5");
    EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::kFirstStage);
    // The same folder is used again, so the stored answer lets the restart reach the stage with no
    // tap.
    Play("restart\nwait 1.2");
    EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::kFirstStage);
    EXPECT_EQ(Journal("activate_app").size(), 2U);
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(ServicesTest, TheEditorReachesTheStageUnaskedAndSendsNothing) {
    settings.game.editor = true;
    Play("wait 1.2");
    EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::kFirstStage);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "analytics.jsonl"));
}

TEST_F(ServicesTest, WithConsentDeclinedNothingIsEverWritten) {
    Boot("ConsentDecline");
    // The restart shows that the refusal is remembered; the direct calls after it must be dropped
    // as well.
    Play("restart\nwait 2");
    Vortan::Instance()->ANALYTICS_LevelStart(1);
    Vortan::Instance()->ANALYTICS_CustomEvent("UI:Settings:Shown", 1.0f);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "analytics.jsonl"));
}

TEST_F(ServicesTest, AnOptOutOverrulesConsentForAnalyticsAndLimitsTheSocialService) {
    Game();
    // Replaced before `Boot`, so that the flag is already in place when the services start.
    // Consent is then accepted, which leaves the opt-out as the one reason for the missing "Tap".
    Vortan::Registry().FuncPrivacyGetCcpaFlag = [] { return true; };
    Boot("ConsentAccept");
    Vortan::Instance()->ANALYTICS_CustomEvent("Tap", 1.0f);
    EXPECT_THAT(Journal("Tap"), IsEmpty());
    EXPECT_EQ(Journal("activate_app").at(0)["parameters"], json({{"options", "LDU"}, {"country", 1}, {"state", 1000}}));
}

TEST_F(ServicesTest, EachAnalyticsServiceGetsAnEventInItsOwnForm) {
    Boot("ConsentAccept");
    const Ref<Vortan> sdk = Vortan::Instance();
    // The name has a colon, a space and a hyphen: one service keeps them, the other turns them
    // into underscores. NAN separates the two further, since the first then leaves out the
    // parameters while the second still writes a value. Only the key is checked, because the JSON
    // library writes NaN as null.
    sdk->ANALYTICS_CustomEvent("UI:Big sale-Shown", NAN);
    sdk->ANALYTICS_LevelComplete(7);
    // The entry without a value is dropped, the number stays a number and the flag becomes the
    // text "True". An event with an empty parameter set is not written at all.
    sdk->ANALYTICS_CustomEvent("a:b", {{"none", {}}, {"count", 3}, {"hard", true}});
    sdk->ANALYTICS_CustomEvent("empty", Core::EventParameters());
    sdk->MEDIATION_ShowBanner();
    // The banner has to finish loading before its revenue is reported.
    Play("wait 0.2");

    EXPECT_FALSE(Journal("UI:Big sale-Shown").at(0).contains("parameters"));
    EXPECT_TRUE(Journal("UI_Big_sale_Shown").at(0)["parameters"].contains("value"));
    EXPECT_EQ(Journal("progression").at(0)["parameters"], json({{"status", "Complete"}, {"progression", "7"}}));
    EXPECT_EQ(Journal("vortan_level_end").at(0)["parameters"], json({{"level", "7"}}));
    EXPECT_EQ(Journal("a_b").at(0)["parameters"], json({{"count", 3}, {"hard", "True"}}));
    EXPECT_THAT(Journal("empty"), IsEmpty());
    EXPECT_EQ(Journal("ad_revenue").at(0)["parameters"],
              json({{"network", "Placeholder"}, {"mediation", 3}, {"revenue", 0}, {"currency", "USD"}}));
}

TEST_F(ServicesTest, AFailedDependencyCheckSilencesOnlyItsOwnService) {
    Find<LocalSecondAnalytics>().dependencies = DependencyStatus::UnavailableOther;
    Boot("ConsentAccept");
    EXPECT_EQ(log.Count(".InitializeAsync end with error!"), 1);
    Vortan::Instance()->ANALYTICS_CustomEvent("Tap", 1.0f);
    // "Tap" has nothing to replace, so both services would write it under the same name; a single
    // record shows that one of them is silent.
    EXPECT_EQ(Journal("Tap").size(), 1U);
}

TEST_F(ServicesTest, TheJournalStopsGrowing) {
    Game();
    for (int line = 0; line < 20; ++line) {
        // Each text is a seventh of the limit and the rest of its record adds to that, so at most
        // six lines fit in a file. Two files hold twelve at best, so twenty lines force the oldest
        // out.
        EventJournal::Append("test", "", std::string(EventJournal::kLargestFile / 7, 'x'));
    }
    for (const char* file : {"analytics.jsonl", "analytics.previous.jsonl"}) {
        // `file_size` throws for a missing file, so this also proves that both files exist.
        EXPECT_LE(std::filesystem::file_size(folder.Path() / file), EventJournal::kLargestFile);
    }
}

TEST_F(ServicesTest, OnlyAnObjectOfTextsServesAsRemoteConfiguration) {
    EXPECT_TRUE(Find<LocalFirstAnalytics>().IsRemoteConfigReady());
    // Besides the good file there are a value that is not text, an array in place of an object, a
    // cut-off object and an empty file. Each bad one must give the default value and a warning.
    const std::pair<const char*, bool> files[] = {{R"({"key": "1,2"})", true},
                                                  {R"({"key": 1})", false},
                                                  {R"([["key", "1,2"]])", false},
                                                  {"{", false},
                                                  {"", false}};
    for (const auto& [content, ready] : files) {
        PlaceFile("remote-config.json", content);
        // Cleared in each round so that a warning belongs to the file just placed.
        log.warnings.clear();
        Play("restart");
        EXPECT_EQ(Find<LocalFirstAnalytics>().IsRemoteConfigReady(), ready) << content;
        EXPECT_EQ(Find<LocalFirstAnalytics>().GetRemoteConfigValue("key", "default"), ready ? "1,2" : "default");
        EXPECT_EQ(log.warnings.empty(), ready);
    }
}

class MediationTest : public PlayTest {
protected:
    using Operation = void (Vortan::*)(const Core::SuccessHandler&, const Core::FailureHandler&) const;

    MediationTest() {
        settings.game.scene = "Workbench";
        Play("wait 0.5");
    }

    void Ask(Operation operation, const std::string& asker = "") {
        const Ref<Vortan> sdk = Vortan::Instance();
        ((*sdk).*operation)({sdk, [=, this] { answers.push_back(asker + "yes"); }},
                            {sdk, [=, this](const std::string& reason) { answers.push_back(asker + reason); }});
    }

    void Preload() {
        // A show is refused unless the matching Has call came earlier, as that call starts the
        // load. The wait lets both loads finish.
        Vortan::Instance()->MEDIATION_HasRewarded();
        Vortan::Instance()->MEDIATION_HasInterstitial();
        Play("wait 0.2");
    }

    std::vector<std::string> answers;
};

TEST_F(MediationTest, ARewardedAdvertisementPaysOnceAndOnlyWhenWatchedToItsEnd) {
    // The reward is earned somewhere between 2.5 and 3.5 seconds: closing early gives the failure,
    // closing late gives "yes". Two answers for two rounds also show that neither was answered
    // twice.
    for (const char* seconds : {"2.5", "3.5"}) {
        Preload();
        Ask(&Vortan::MEDIATION_ShowRewarded);
        Play(fmt::format("wait {}\nexpect PLACEHOLDER\ntap AdClose\nwait 0.1", seconds));
    }
    EXPECT_THAT(answers, ElementsAre(StartsWith("Manually failing as a failsafe"), "yes"));
}

TEST_F(MediationTest, AnInterstitialSucceedsWhenClosedAndASecondAdvertisementCannotCoverIt) {
    Preload();
    Ask(&Vortan::MEDIATION_ShowInterstitial);
    Ask(&Vortan::MEDIATION_ShowRewarded);
    Play("wait 1\ntap AdClose\nwait 0.1");
    // The refusal comes first because the interstitial is answered only when it is closed.
    EXPECT_THAT(answers, ElementsAre(StartsWith("AlreadyShowing : "), "yes"));
}

TEST_F(MediationTest, OnlyTheNewestLoadIsAnsweredAndItsListenerMayAskAgain) {
    Find<LocalMediation>().failLoads = true;
    Ask(&Vortan::MEDIATION_HasRewarded, "replaced: ");
    Vortan::Instance()->MEDIATION_HasRewarded({},
                                              {Vortan::Instance(), [this] { Ask(&Vortan::MEDIATION_HasRewarded); }});
    // Long enough for two loads in a row, as the second starts when the first has failed.
    Play("wait 0.3");
    EXPECT_THAT(answers, ElementsAre(StartsWith("NoFill : ")));
}

TEST_F(MediationTest, AShowFailsWithItsReason) {
    Ask(&Vortan::MEDIATION_ShowRewarded);
    Preload();
    Ask(&Vortan::MEDIATION_ShowInterstitial);
    // Raised by hand while the interstitial is open. The reason is built from code and message, "7
    // : odd", and the later closing adds no second answer.
    Find<LocalMediation>().AdEventRaised({AdFormat::Interstitial, AdEvent::Kind::DisplayFailed, AdErrorCode{7}, "odd"});
    Play("wait 0.1\ntap AdClose\nwait 0.1");
    EXPECT_THAT(answers, ElementsAre(HasSubstr("you must invoke HasRewarded first!"), "7 : odd"));
}

TEST_F(MediationTest, ABannerDestroyedWhileItLoadsNeverAppears) {
    Vortan::Instance()->MEDIATION_ShowBanner();
    Vortan::Instance()->MEDIATION_DestroyBanner();
    // A banner that is left alone finishes loading within this time, as the revenue test shows.
    Play("wait 0.2");
    EXPECT_FALSE(Game().Shows("Banner placeholder"));
}

}  // namespace
