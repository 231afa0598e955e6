/*
 * Deactivates its object at the start unless development mode is on.
 */
#include "ui/notices/DebugCanvas.h"

#include "template/flow/GlobalSettings.h"

void DebugCanvas::OnStart() {
    if (!GlobalSettings::DevelopmentMode()) {
        GetObject().SetActive(false);
    }
}
