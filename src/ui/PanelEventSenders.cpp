/*
 * Turns each call from a panel's controls into one analytics event with a colon-separated name,
 * sent at once through `Send`. Nothing is remembered, so a repeated call reports again.
 */
#include "ui/PanelEventSenders.h"

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "template/AnalyticsManager.h"

namespace {

void Send(std::string_view event) {
    AnalyticsManager::Instance()->Event(event);
}

}  // namespace

void BallPanelEventSender::ClickedPanel() const {
    Send("UI:Balls:Clicked");
}

void BallPanelEventSender::PanelOpened() const {
    Send("UI:Balls:Shown");
}

void BallPanelEventSender::PanelClosed() const {
    Send("UI:Balls:Closed");
}

void ShopPanelEventSender::ClickedPanel() const {
    Send("UI:Shop:Clicked");
}

void ShopPanelEventSender::PanelOpened() const {
    Send("UI:Shop:Shown");
}

void ShopPanelEventSender::PanelClosed() const {
    Send("UI:Shop:Closed");
}

void RateUsPanelEventSender::PanelClosed() const {
    Send("UI:RateUs:Closed");
}

// The enumeration member's name becomes part of the event: `NoAds` sends "UI:Shop:NoAds:Clicked".
void BundleEventSender::Clicked() const {
    Send(fmt::format("UI:Shop:{}:Clicked", engine::EnumName(bundleType)));
}
