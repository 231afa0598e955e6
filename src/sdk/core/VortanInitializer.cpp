/*
 * Stores the configuration before first asking for the SDK's instance, then passes its children on
 * to that object and waits for the end signal, which loads scene 1.
 */
#include "sdk/core/VortanInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/system/System.h"
#include "sdk/core/VortanRegistry.h"

using namespace engine;

namespace Zelo::Vortan::Runtime::Core {

void VortanInitializer::OnCreate() {
    System::SetTargetFrameRate(60);
    System::SetVSyncCount(0);
    Vortan::Registry().VortanConfigObject = vortanConfigObject;
    _instance = Vortan::Instance();
    Log::Info("{}", _instance->GetObject().name);
}

void VortanInitializer::OnStart() {
    _instance->onSdkInitializationEnd.Add({this, &VortanInitializer::OnSdkInitializationEnd});
    // SetParent takes the child out of this list, so the front is another child each time; a range
    // loop would walk a list that changes under it.
    while (!GetObject().Children().empty()) {
        GetObject().Children().front()->SetParent(_instance->GetObject());
    }
}

void VortanInitializer::OnSdkInitializationEnd() {
    Log::Info("{}OnSdkInitializationEnd", GetObject().name);
    Scenes::Load(1);
}

}  // namespace Zelo::Vortan::Runtime::Core
