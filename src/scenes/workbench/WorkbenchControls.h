#pragma once

// Every piece of the interface kit in working order: a heads-up bar, a pop-up and a sheet.
void BuildWorkbenchControls();
