#include "ui/notices/DebugCanvas.h"

#include "engine/storage/Preferences.h"

void DebugCanvas::OnStart() {
    if (engine::Preferences::GetInt("DevMode", 0) != 1) {
        GetObject().SetActive(false);
    }
}
