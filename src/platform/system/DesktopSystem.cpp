/*
 * Opens links, rumbles a haptic device and tells whether a network seems reachable. None of these
 * stops the game when the desktop cannot oblige: a link that fails is logged, a missing motor
 * makes Vibrate do nothing, and a failed look at the interfaces counts as reachable. The Rumbler
 * holds SDL's haptic subsystem for as long as it lives.
 */
#include "platform/system/DesktopSystem.h"

#include <cctype>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "engine/core/Log.h"

using namespace engine;

namespace platform {
namespace {

bool LeadsOffTheMachine(const ifaddrs& interface) {
    constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
    // One comparison checks three flags: both working bits must be set and the loopback bit clear.
    // An interface may also come without any address.
    if (interface.ifa_addr == nullptr || (interface.ifa_flags & (kWorking | IFF_LOOPBACK)) != kWorking) {
        return false;
    }
    // Every interface gives itself a link-local address, connected or not.
    if (interface.ifa_addr->sa_family == AF_INET6) {
        return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
    }
    return interface.ifa_addr->sa_family == AF_INET;
}

bool HasWorkingInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        // Not being allowed to look is no reason to stop the game.
        return true;
    }
    // Frees the whole list on either way out of the loop.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
        if (LeadsOffTheMachine(*interface)) {
            return true;
        }
    }
    return false;
}

}  // namespace

class DesktopSystem::Rumbler {
public:
    // `motor` stays null unless every step succeeds, and Play then does nothing.
    Rumbler() : available(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (available && SDL_NumHaptics() > 0) {
            motor.reset(SDL_HapticOpen(0));
        }
        if (motor && SDL_HapticRumbleInit(motor.get()) != 0) {
            motor.reset();
        }
    }

    ~Rumbler() {
        // The device has to be closed before its subsystem quits. Left to the member's own
        // destructor, it would be closed after.
        motor.reset();
        if (available) {
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        }
    }

    void Play(float strength, Uint32 milliseconds) {
        if (motor) {
            SDL_HapticRumblePlay(motor.get(), strength, milliseconds);
        }
    }

private:
    bool available;
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> motor{nullptr, SDL_HapticClose};
};

DesktopSystem::DesktopSystem(std::optional<bool> forcedReachability)
    : rumbler(std::make_unique<Rumbler>()), forcedReachability(forcedReachability) {}

DesktopSystem::~DesktopSystem() = default;

// Wants "://" somewhere and a letter in front, so "-help", "notes.txt" and "://x" are all refused.
// Reading link[0] is fine even for an empty link, as the search fails first.
void DesktopSystem::OpenLink(const std::string& link) {
    // The handler would take anything else for one of its options, or for a file.
    const bool hasScheme =
        link.find("://") != std::string::npos && std::isalpha(static_cast<unsigned char>(link[0])) != 0;
    if (!hasScheme) {
        Log::Warning("Cannot open \"{}\": it is not a link", link);
    } else if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", link, SDL_GetError());
    }
}

void DesktopSystem::Vibrate(Haptic strength) {
    switch (strength) {
        case Haptic::Light:
            return rumbler->Play(0.3f, 20);
        case Haptic::Medium:
            return rumbler->Play(0.6f, 40);
        case Haptic::Heavy:
            return rumbler->Play(1, 80);
    }
}

// A forced answer wins without any look at the machine. Otherwise the interfaces are looked at no
// more than once a second, and calls in between get the remembered answer, which may be that much
// out of date.
bool DesktopSystem::IsNetworkReachable() {
    if (forcedReachability) {
        return *forcedReachability;
    }
    if (const auto now = std::chrono::steady_clock::now(); now >= nextNetworkCheck) {
        reachable = HasWorkingInterface();
        nextNetworkCheck = now + std::chrono::seconds(1);
    }
    return reachable;
}

}  // namespace platform
