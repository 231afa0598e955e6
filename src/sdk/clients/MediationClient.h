// What the SDK asks of an advertising mediation client. Requests are answered later, through its events.
#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Color.h"

namespace Zelo::Vortan::Runtime {

BOOST_DEFINE_ENUM_CLASS(AdFormat, Banner, Interstitial, Rewarded)

// A client may report a number that has no name here.
enum class AdErrorCode { NoFill = 204, NoNetwork = -1009, AlreadyShowing = -23, NotReady = -24, InvalidAdUnit = -5603 };
BOOST_DESCRIBE_ENUM(AdErrorCode, NoFill, NoNetwork, AlreadyShowing, NotReady, InvalidAdUnit)

struct AdEvent {
    enum class Kind {
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        RevenuePaid,
        ReviewCreativeIdGenerated,
        ReceivedReward,
        Hidden,
        Expanded,
        Collapsed,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Kind, Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RevenuePaid,
                               ReviewCreativeIdGenerated, ReceivedReward, Hidden, Expanded, Collapsed)

    AdFormat format = AdFormat::Banner;
    Kind kind = Kind::Loaded;
    // Of a failure.
    AdErrorCode errorCode = AdErrorCode::NoFill;
    std::string loadFailureInfo;
    // Of revenue.
    std::string networkName;
    double revenue = 0;
    // Of a reward.
    int rewardAmount = 0;
    std::string rewardLabel;
};

class MediationClient : public engine::SceneSingleton<MediationClient> {
public:
    enum class BannerPosition { TopCenter, BottomCenter };

    engine::Signal<> SdkInitialized;
    engine::Signal<const AdEvent&> AdEventRaised;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;

    // For the two formats that fill the screen.
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, engine::Color color) = 0;
    // Loads it too; it stays hidden until ShowBanner.
    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;
};

}  // namespace Zelo::Vortan::Runtime
