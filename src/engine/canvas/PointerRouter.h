// Follows each finger from its press to its release, and tells the controls concerned.
#pragma once

#include <vector>

#include <boost/container/static_vector.hpp>

#include "engine/canvas/PointerTarget.h"

namespace engine {

struct Touch;

class PointerRouter {
public:
    void Route(const Touch& touch);
    static void RouteWheel(Vector2 pixel, float steps);
    // In unscaled seconds; long ago before any finger came down.
    double LastPressAt() const { return lastPressAt; }
    // True while controls hear of a click, and so while whatever a click opens is shown.
    bool IsClicking() const { return clicking; }

private:
    using Targets = boost::container::static_vector<Ref<PointerTarget>, 8>;

    struct Press {
        int finger = 0;
        PointerEvent event;
        Ref<SceneObject> object;
        // Those that heard the press and are owed a release.
        Targets pressed;
        Targets draggable;
        bool dragging = false;
    };

    static Targets ListenersOn(const SceneObject& object);
    static Targets DragListenersFrom(Ref<SceneObject> object);
    static Press Begin(const Touch& touch);
    static void Move(Press& press, Vector2 position);
    static void Release(Press& press);
    void End(Press& press, bool canceled);

    std::vector<Press> presses;
    double lastPressAt = -1e9;
    bool clicking = false;
};

}  // namespace engine
