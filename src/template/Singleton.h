// The base of a manager that exists once in a scene and is reached from anywhere. It is never made on demand.
// A second one destroys its whole scene object, with every other component on it, so give each an object of its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Shared.h"

namespace Tolva {

// Lets the order of callbacks name all singletons at once.
class AnySingleton : public engine::Component {};

template <class T>
class Singleton : public AnySingleton {
public:
    bool _KeepAcrossSceneLoads = false;

    // None before its creation callback has run, and once it is destroyed.
    static engine::Ref<T> Instance() { return engine::Shared<Slot>().instance; }

    // An override calls this first.
    void OnCreate() override {
        if (Instance()) {
            engine::Destroy(GetObject());
            return;
        }
        if (_KeepAcrossSceneLoads) {
            GetObject().KeepAcrossScenes();
        }
        engine::Shared<Slot>().instance = static_cast<T*>(this);
    }

private:
    struct Slot {
        engine::Ref<T> instance;
    };
};

}  // namespace Tolva
