/*
 * Fixture for canvas tests: Root makes the canvas on first use, Put adds placed children with a
 * component, and Draw collects what a display shows.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/graphics/DrawList.h"
#include "support/EngineTest.h"

// A canvas on a screen of 540 by 960 pixels, where a layout unit is half a pixel.
class CanvasTest : public EngineTest {
protected:
    static constexpr engine::Vector2 kMiddle{270, 480};
    static constexpr engine::Placement kEverything{{0, 0}, {1, 1}, {0, 0}, {0, 0}};

    CanvasTest() { App().Resize({540, 960}); }

    // The default size of 200 layout units covers 100 pixels.
    template <class T>
    static T& Put(engine::SceneObject& parent, const engine::Placement& place = {.size = {200, 200}}) {
        engine::SceneObject& object = parent.AddChild("Child");
        engine::RectTransform::Of(object).SetPlacement(place);
        return object.AddComponent<T>();
    }

    engine::SceneObject& Root() {
        if (!root) {
            root = Add<engine::Canvas>().GetObject();
        }
        return *root;
    }

    // The list is shared between calls, so the next Draw overwrites what an earlier one returned.
    const engine::DrawList& Draw(int display = 0) {
        engine::Canvases::Draw(list, display);
        return list;
    }

private:
    engine::Ref<engine::SceneObject> root;
    engine::DrawList list;
};
