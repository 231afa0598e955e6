// An owner and an operation: `{this, &Shop::Open}`, or `{this, [this] { ... }}`.
// Two handlers made from the same owner and member function are equal. A handler that is empty, or whose owner is gone,
// does nothing when called. The operation may take all of the arguments or none of them.
// Making one allocates only for a lambda that captures more than 32 bytes, or something that is not plain data.
#pragma once

#include <array>
#include <memory>
#include <new>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class Owner, class Method>
    requires std::is_function_v<Method> Handler(std::type_identity_t<Ref<Owner>> owner, Method Owner::*method)
        : Handler(owner.Life(), Bound<Owner, Method>{owner.Get(), method}) {}

    template <class Operation>
    requires std::is_class_v<Operation> Handler(Ref<const Object> owner, Operation operation)
        : Handler(owner.Life(), std::move(operation)) {}

    // False when a call would do nothing.
    explicit operator bool() const { return owner.IsAlive(); }

    void operator()(Args... args) const {
        if (owner.IsAlive()) {
            // The operation may overwrite the very handler that it was called through.
            const Handler running = *this;
            running.call(running.boxed ? running.boxed.get() : running.inlined.data(), args...);
        }
    }

    friend bool operator==(const Handler&, const Handler&) = default;

private:
    template <class Owner, class Method>
    struct Bound {
        Owner* owner;
        Method Owner::*method;

        void operator()(Args... args) const {
            if constexpr (requires { (owner->*method)(args...); }) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        }
    };

    template <class Operation>
    Handler(Lifespan::Watch owner, Operation operation) : owner(owner), call(&Call<Operation>) {
        if constexpr (std::is_trivially_copy_constructible_v<Operation> &&
                      std::is_trivially_destructible_v<Operation> && sizeof(Operation) <= sizeof(inlined) &&
                      alignof(Operation) <= alignof(void*)) {
            new (inlined.data()) Operation(operation);
        } else {
            boxed = std::make_shared<const Operation>(std::move(operation));
        }
    }

    template <class Operation>
    static void Call(const void* stored, [[maybe_unused]] Args... args) {
        const Operation& operation = *std::launder(static_cast<const Operation*>(stored));
        if constexpr (std::is_invocable_v<const Operation&, Args&...>) {
            operation(args...);
        } else {
            operation();
        }
    }

    Lifespan::Watch owner;
    void (*call)(const void*, Args...) = nullptr;
    alignas(void*) std::array<std::byte, 32> inlined{};
    std::shared_ptr<const void> boxed;
};

}  // namespace engine
