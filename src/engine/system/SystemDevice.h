// What the machine does for the game apart from pictures and sound.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class Haptic { Light, Medium, Heavy };

class SystemDevice {
public:
    virtual ~SystemDevice() = default;
    virtual void OpenLink(const std::string& link) = 0;
    virtual void Vibrate(Haptic strength) = 0;
    // Asked every frame, so it has to be cheap.
    virtual bool IsNetworkReachable() = 0;
};

// Touches nothing outside the process, and remembers what it was asked to do.
class SimulatedSystem final : public SystemDevice {
public:
    bool online = true;
    std::vector<std::string> openedLinks;
    int vibrations = 0;

    void OpenLink(const std::string& link) override { openedLinks.push_back(link); }
    void Vibrate(Haptic /*strength*/) override { ++vibrations; }
    bool IsNetworkReachable() override { return online; }
};

}  // namespace engine
