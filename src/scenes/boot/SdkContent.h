// The publisher's keys and advertisement units, from assets/data/sdk.json. Reached through Shared<SdkContent>().
#pragma once

#include "sdk/config/VortanConfigObject.h"

struct SdkContent {
    SdkContent();

    Zelo::Vortan::Runtime::Core::VortanConfigObject config;
};
