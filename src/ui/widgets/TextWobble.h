// Makes a text sway. The offsets are worked out afresh in every frame, so they never add up, and the words are found
// again whenever the text changes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class TextWobble : public engine::Component {
public:
    // What moves as one: each corner of each character, each word, or each character.
    enum class AnimationTarget { String, Word, Character };

    // In layout units.
    float WobbleStrength = 0;
    // In radians a second.
    float HorizontalWobbleFactor = 0;
    float VerticalWobbleFactor = 0;
    AnimationTarget target = AnimationTarget::String;
    // Taken from its own object when not set.
    engine::Ref<engine::Text> textComp;
    // In characters as they are shown, without markup.
    std::vector<int> wordIndexes;
    std::vector<int> wordLengths;

    void OnCreate() override;
    void OnStart() override { IndexWords(); }
    void OnUpdate() override;

private:
    void IndexWords();
    void MoveCharacters(int first, int count, engine::Vector2 offset) const;
    engine::Vector2 Wobble(int phase) const;

    std::string indexedText;
};
