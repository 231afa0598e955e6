// What a scene binds a panel's controls to, so that the analytics hear of them.
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/core/Component.h"

class BallPanelEventSender : public engine::Component {
public:
    void ClickedPanel() const;
    void PanelOpened() const;
    void PanelClosed() const;
};

class ShopPanelEventSender : public engine::Component {
public:
    void ClickedPanel() const;
    void PanelOpened() const;
    void PanelClosed() const;
};

class RateUsPanelEventSender : public engine::Component {
public:
    void PanelClosed() const;
};

// What the shop has to give. The analytics use the names.
BOOST_DEFINE_ENUM_CLASS(BundleType, SuperPack, ExtremePack, StarterPack, NoAdsPack, Ticket10, Ticket30, Ticket100,
                        NoAds)

class BundleEventSender : public engine::Component {
public:
    BundleType bundleType{};

    void Clicked() const;
};
