// The SDK's singleton base: the instance is made on first use, on an object of its own that survives scene loads.
// A T that is placed in a scene by hand is neither registered nor destroyed. T names itself in `kClassName`.
#pragma once

#include <fmt/core.h>

#include "engine/core/Component.h"
#include "engine/core/Shared.h"

namespace Zelo::Vortan::Runtime::Core {

template <class T>
class VortanSingleton : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        engine::Ref<T>& instance = engine::Shared<LazyInstance>().value;
        if (!instance) {
            instance = CreateSingleton();
        }
        return instance;
    }

    void OnCreate() final { AwakeImpl(); }

protected:
    virtual void AwakeImpl() = 0;

private:
    struct LazyInstance {
        engine::Ref<T> value;
    };

    static T& CreateSingleton() {
        engine::SceneObject& object = engine::SceneObject::Create(fmt::format("{} (singleton)", T::kClassName));
        object.KeepAcrossScenes();
        return object.AddComponent<T>();
    }
};

}  // namespace Zelo::Vortan::Runtime::Core
