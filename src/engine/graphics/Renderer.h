// The base of whatever is drawn in 3D. Renderers are drawn while enabled, in the order in which they became so.
#pragma once

#include <boost/intrusive/list_hook.hpp>

#include "engine/core/Component.h"
#include "engine/graphics/Bounds.h"

namespace engine {

struct View;

// Cameras skip objects on this layer, and all that is below them: a canvas draws those.
inline constexpr int kInterfaceLayer = 5;

using DrawnHook = boost::intrusive::list_base_hook<boost::intrusive::link_mode<boost::intrusive::auto_unlink>>;

class Renderer : public Component, public DrawnHook {
public:
    // Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;

    // In world space. The object's position, unless the kind of renderer knows better.
    virtual Bounds GetBounds() const;
    // Called for each view that shows this renderer, and not at all in frames that nobody looks at.
    virtual void Draw(View& view) const = 0;
};

}  // namespace engine
