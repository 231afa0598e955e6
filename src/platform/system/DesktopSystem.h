#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/system/SystemDevice.h"

namespace platform {

// Opens links with the desktop's handler, shakes the first force-feedback device, and takes the network for reachable
// while an interface other than the loopback is up and has an address.
class DesktopSystem final : public engine::SystemDevice {
public:
    // With a value, the machine's interfaces are not asked.
    explicit DesktopSystem(std::optional<bool> forcedReachability);
    ~DesktopSystem() override;

    void OpenLink(const std::string& link) override;
    void Vibrate(engine::Haptic strength) override;
    bool IsNetworkReachable() override;

private:
    class Rumbler;

    std::unique_ptr<Rumbler> rumbler;
    std::optional<bool> forcedReachability;
    bool reachable = false;
    std::chrono::steady_clock::time_point nextNetworkCheck;
};

}  // namespace platform
