// The plain base for a scene's managers: the first T that is added is the instance until it is destroyed. It is known
// before any callback of its scene runs, so no order of creation is needed; a second T is left alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Shared.h"

namespace engine {

template <class T>
class SceneSingleton : public Component {
public:
    // None in a scene without one.
    static Ref<T> Instance() { return static_cast<T*>(Shared<Slot>().instance.Get()); }

protected:
    SceneSingleton() {
        Ref<Component>& instance = Shared<Slot>().instance;
        if (!instance) {
            instance = this;
        }
    }

private:
    struct Slot {
        Ref<Component> instance;
    };
};

}  // namespace engine
