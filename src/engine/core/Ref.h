// A reference that does not own its target and reads as none once the target is destroyed.
// Following an empty Ref throws EmptyRef. T may be incomplete wherever the Ref is only stored, copied or tested.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class EmptyRef : public std::logic_error {
public:
    using std::logic_error::logic_error;

    [[noreturn]] static void Throw(const char* follower);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target(&target), life(target.Life()) {}
    Ref(T* target) : target(target), life(target ? target->Life() : Lifespan::Watch()) {}
    // For a target that lives exactly as long as something else, such as an interface of a component.
    Ref(T* target, Lifespan::Watch life) : target(target), life(life) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : target(other.Get()), life(other.Life()) {}

    // Null when there is no target.
    T* Get() const { return life.IsAlive() ? target : nullptr; }
    Lifespan::Watch Life() const { return life; }

    // The same target as another type; none when it is not of that type.
    template <class Other>
    Ref<Other> As() const {
        Other* other = dynamic_cast<Other*>(Get());
        return other ? Ref<Other>(other, life) : Ref<Other>();
    }

    explicit operator bool() const { return life.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.IsAlive()) {
            EmptyRef::Throw(__PRETTY_FUNCTION__);
        }
        return target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Lifespan::Watch life;
};

}  // namespace engine
