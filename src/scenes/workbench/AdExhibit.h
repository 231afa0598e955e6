#pragma once

// A button that shows and hides the SDK's demo screen.
void BuildAdExhibit();
