/*
 * Logs the exception being handled and adds it to a shared count.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"

namespace engine {
namespace {

struct Failures {
    int count = 0;
};

std::string CurrentMessage() {
    try {
        // Throws the current exception again to learn its type, so this must run while one is
        // being handled; otherwise the program terminates.
        throw;
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "an unknown exception";
    }
}

}  // namespace

void ReportCallbackFailure(Ref<const Object> owner, std::string_view callback) {
    ++Shared<Failures>().count;
    Log::Error("{} failed in {}: {}", owner ? owner->Describe() : "A destroyed object", callback, CurrentMessage());
}

int CallbackFailureCount() {
    return Shared<Failures>().count;
}

}  // namespace engine
