// How a scene keeps to one panel at a time.
#pragma once

#include <string>

#include "ui/sorting/SortingElement.h"

// The sorter and the scene's timer. Every scene with pop-ups or timed offers needs them once.
void BuildPanelSorter(engine::SceneObject& managers);

// Adds an always-on container that covers `layer`, and returns the element that names it. Build a pop-up, and any clock
// that should wait for other panels, under its `element`; mark it opened and closed as the pop-up is shown and hidden.
// The container is hidden while another panel is open, and comes to the fore whenever its own is marked opened.
// Hiding stops routines and listeners, so save controllers and whatever must hear an event belong elsewhere.
SortingElement& AddSortedContainer(engine::SceneObject& layer, std::string name);
