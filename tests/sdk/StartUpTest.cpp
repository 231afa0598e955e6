/*
 * Drives the SDK's start-up and its consent step with services and a consent client that the test
 * controls. Routines placed in the registry note their names in `calls`, so the order and the
 * timing of the start can be read from one list. For consent, the client only stores the handlers
 * it is given; the test then calls `ready`, `error` or `dismiss` itself, or stays silent, and
 * watches `ended`. The last test stands apart and checks how configuration values are copied and
 * cleared.
 */
#include "engine/core/Time.h"
#include "sdk/glue/VortanConsent.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Zelo::Vortan::Runtime;
using Core::Vortan;
using testing::ElementsAre;

namespace {

// Keeps the callbacks, for the test to answer or not.
class SlowConsentClient : public ConsentClient {
public:
    Handler<const ReadyStatus&> ready;
    Handler<const std::string&> error;
    // Empty until a layer has really been opened, so tests read it as the answer to "was the
    // player asked?".
    Handler<const Consents&> dismiss;
    bool layerIsBroken = false;

    void Initialize(Handler<const ReadyStatus&> onReady, Handler<const std::string&> onError) override {
        ready = onReady;
        error = onError;
    }
    void ShowFirstLayer(Handler<const Consents&> onDismiss) override {
        // Throws before the handler is stored, so a failed layer leaves `dismiss` empty.
        if (layerIsBroken) {
            throw std::runtime_error("no layer");
        }
        dismiss = onDismiss;
    }
    std::string GetControllerId() const override { return "id"; }
    bool HasOptedOut() const override { return false; }
};

class StartUpTest : public EngineTest {
protected:
    // Notes its beginning and its end, `seconds` apart.
    Routine Service(std::string name, float seconds) {
        // The name is a by-value parameter because the coroutine frame then owns it; a reference
        // could dangle by the time the wait is over.
        calls.push_back(name + " begins");
        co_await WaitForSeconds(seconds);
        calls.push_back(name + " ends");
    }

    Core::VortanRegistry::AsyncStart Slow(const std::string& name, float seconds) {
        return [=, this](const auto&) { return Service(name, seconds); };
    }

    Core::VortanRegistry::Start Quick(const std::string& name) {
        return {Vortan::Instance(), [=, this] { calls.push_back(name); }};
    }

    SlowConsentClient& StartWithConsent() {
        auto& client = Add<SlowConsentClient>();
        consent = Add<_Consent::VortanConsent>();
        // Added before the first frame, because in the editor the initialization already ends
        // within that frame. After the frame the client holds its handlers, so a test may call
        // them at once.
        Vortan::Instance()->onSdkInitializationEnd.Add({client, [this] { ended = true; }});
        Frame();
        return client;
    }

    std::vector<std::string> calls;
    Ref<_Consent::VortanConsent> consent;
    bool ended = false;
};

TEST_F(StartUpTest, EachServiceWaitsForTheOneBeforeAndNoneCanHoldUpTheStart) {
    auto& registry = Vortan::Registry();
    registry.ActionsAnalyticsInitAsync = {Slow("second", 1), Slow("third", 1)};
    registry.ActionsAnalyticsInit = {Quick("first")};
    registry.ActionMediationInitAsync = Slow("mediation", 1000);
    registry.ActionsSocialsInit = {{Vortan::Instance(), [] { throw std::runtime_error("down"); }}, {}, Quick("social")};
    registry.ActionAttributionInit = Quick("attribution");
    // Mediation would take 1000 seconds and is given up between 4.9 and 5.2 seconds: nothing
    // follows it at 4.9, yet by 7.2 two services of one second each have run in turn.
    Wait(4.9f);
    EXPECT_THAT(calls, ElementsAre("attribution", "social", "mediation begins"));
    calls.clear();
    Wait(2.3f);
    EXPECT_THAT(calls, ElementsAre("first", "second begins", "second ends", "third begins", "third ends"));
    EXPECT_EQ(log.Count("Vortan (singleton).Start end"), 1);
    EXPECT_EQ(log.errors.size() + log.warnings.size(), 2U);
}

TEST_F(StartUpTest, TheEditorCallsNoServiceAndGrantsEveryAdvertisement) {
    settings.editor = true;
    Restart();
    Vortan::Registry().ActionAttributionInit = Quick("attribution");
    StartWithConsent();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(consent->GetConsentByTemplateIdOrName("anything"));
    // The answer is expected in the same call, with no frame in between.
    Vortan::Instance()->MEDIATION_ShowRewarded({consent, [this] { calls.emplace_back("rewarded"); }});
    EXPECT_THAT(calls, ElementsAre("rewarded"));
}

TEST_F(StartUpTest, ThePlayerMayTakeAnyTimeAndTheFirstMatchingRecordDecides) {
    const SlowConsentClient& client = StartWithConsent();
    client.ready({.shouldCollectConsent = true});
    // Far beyond the limit of about five seconds that a silent service gets; once the question is
    // open, that limit no longer applies.
    Wait(20);
    EXPECT_FALSE(ended);

    client.dismiss({{"a", "Ads", false}, {"b", "a", true}, {"c", "Maps", true}});
    Wait(0.2f);
    EXPECT_TRUE(ended);
    // "a" is the first field of one record and the second field of the next, and the earlier
    // record wins, hence false. "maps" differs from "Maps" in case and matches nothing, which
    // counts as no consent, while asking without a name gives true.
    const std::pair<std::optional<std::string_view>, bool> answers[] = {
        {"a", false}, {"b", true}, {"Maps", true}, {"maps", false}, {std::nullopt, true}};
    for (const auto& [service, consented] : answers) {
        EXPECT_EQ(consent->GetConsentByTemplateIdOrName(service), consented) << service.value_or("none");
    }
}

TEST_F(StartUpTest, AConsentErrorMeansNoConsent) {
    StartWithConsent().error("no settings");
    Wait(0.2f);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(consent->GetConsentByTemplateIdOrName("a"));
}

TEST_F(StartUpTest, ASilentConsentServiceIsPassedAndAsksNothingLater) {
    const SlowConsentClient& client = StartWithConsent();
    Wait(5.2f);
    EXPECT_TRUE(ended);
    client.ready({.shouldCollectConsent = true});
    EXPECT_FALSE(client.dismiss);
}

TEST_F(StartUpTest, AStalledFrameDoesNotCostThePlayerTheQuestion) {
    const SlowConsentClient& client = StartWithConsent();
    // One single frame of eight seconds, longer than the whole limit, must not use up the wait.
    Frame(8);
    client.ready({.shouldCollectConsent = true});
    EXPECT_TRUE(client.dismiss);
}

TEST_F(StartUpTest, AConsentLayerThatFailsToOpenIsNotWaitedFor) {
    SlowConsentClient& client = StartWithConsent();
    client.layerIsBroken = true;
    // The exception passes through to the caller of `ready`, and the start still ends by its time
    // limit.
    EXPECT_THROW(client.ready({.shouldCollectConsent = true}), std::runtime_error);
    Wait(5.2f);
    EXPECT_TRUE(ended);
}

TEST(VortanConfigTest, ARecordCarriesThePlainValuesAndNeverASwitch) {
    Core::VortanConfigObject source;
    source.social_appId = "42";
    source.mediation2_enableAdNetwork = true;
    source.attribution_debugMode.Value = true;

    Core::VortanConfigObject copy;
    copy.FromVortanConfig(source.ToVortanConfig());
    EXPECT_EQ(copy.social_appId, "42");
    EXPECT_TRUE(copy.mediation2_enableAdNetwork);
    EXPECT_FALSE(copy.attribution_debugMode.Value);

    source.Clear();
    EXPECT_EQ(source, Core::VortanKeys());
    EXPECT_FALSE(source.mediation2_enableAdNetwork);
    // `Clear` resets keys and plain flags but leaves the switch as it was.
    EXPECT_TRUE(source.attribution_debugMode.Value);
}

}  // namespace
