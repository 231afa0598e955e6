// The base of whatever a Ref can point at, and of whatever can own a handler or a tween.
// Components, scene objects and transforms are objects; so is any plain class that needs callbacks of its own.
#pragma once

#include <string>

#include "engine/core/Lifespan.h"
#include "engine/core/Pooled.h"

namespace engine {

class Object : public Pooled {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Lifespan::Watch Life() const { return life.Current(); }
    // How the log names this object.
    virtual std::string Describe() const;

private:
    Lifespan life;
};

}  // namespace engine
