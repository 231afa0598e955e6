// The widgets that no stage uses, and the mirroring of a canvas onto a second display, behind one button.
#pragma once

void BuildWidgetExhibit();
