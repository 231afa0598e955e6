#pragma once

// A scene that shows every piece of the engine at work. Each exhibit is a builder in a file of its own.
void BuildWorkbench();
