// Process-wide state, one value to a type. It belongs to the running World and ends with it, after the last scene
// object and in reverse order of creation, so that nothing carries over to the next application in the same process.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class SharedStore {
public:
    // Only one store exists at a time; a second throws.
    SharedStore();
    ~SharedStore();
    SharedStore(const SharedStore&) = delete;
    SharedStore& operator=(const SharedStore&) = delete;

    template <class T>
    static std::size_t KeyOf() {
        static const std::size_t key = NextKey();
        return key;
    }

    static void* Find(std::size_t key) {
        return current != nullptr && key < current->byKey.size() ? current->byKey[key] : nullptr;
    }
    static void Put(std::size_t key, void* value, void (*destroy)(void*));
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

private:
    struct Owned {
        std::size_t key;
        std::unique_ptr<void, void (*)(void*)> value;
    };

    static std::size_t NextKey();

    static constinit inline SharedStore* current = nullptr;

    std::vector<void*> byKey;
    std::vector<Owned> inCreationOrder;
};

// Null when nothing has made or provided a T, or no world is running.
template <class T>
T* FindShared() {
    return static_cast<T*>(SharedStore::Find(SharedStore::KeyOf<T>()));
}

// Makes `value` the shared T. For interfaces, and for types that are made with arguments.
template <class T>
T& Provide(std::unique_ptr<T> value) {
    T& provided = *value;
    SharedStore::Put(SharedStore::KeyOf<T>(), value.release(), [](void* owned) { delete static_cast<T*>(owned); });
    return provided;
}

// The shared T, made on first use. Throws when T has to be provided and has not been.
template <class T>
T& Shared() {
    if (T* found = FindShared<T>()) {
        return *found;
    }
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide(std::make_unique<T>());
    } else {
        SharedStore::ThrowMissing(typeid(T));
    }
}

}  // namespace engine
