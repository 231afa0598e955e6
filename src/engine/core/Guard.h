// The edge of a callback. An exception stops here: it is logged with its owner's name, counted, and the frame goes on.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

// Logs and counts the exception that is being handled.
void ReportCallbackFailure(Ref<const Object> owner, std::string_view callback);

// How many callbacks have thrown since the world began.
int CallbackFailureCount();

// For an owner that the callback may destroy outright.
template <class Callback>
void Guard(Ref<const Object> owner, std::string_view name, const Callback& callback) {
    try {
        callback();
    } catch (...) {
        ReportCallbackFailure(owner, name);
    }
}

// For an owner that outlives the call, as everything in the scene lives to the end of the frame. It costs nothing until
// the callback fails, which counts where every component is called in every frame.
template <class Callback>
void Guard(const Object& owner, std::string_view name, const Callback& callback) {
    try {
        callback();
    } catch (...) {
        ReportCallbackFailure(owner, name);
    }
}

}  // namespace engine
