/*
 * Shifts the corners of a text's glyphs along a sine and a cosine of the time. Each frame renews
 * the word lists if the text has changed, clears the offsets, and then writes one wave for each
 * corner, word or character, with the item's number as its phase.
 */
#include "ui/widgets/TextWobble.h"

#include <cmath>

#include "engine/canvas/Text.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr std::ptrdiff_t kCorners = 4;

}  // namespace

void TextWobble::OnCreate() {
    if (!textComp) {
        textComp = GetComponent<Text>();
    }
}

void TextWobble::OnUpdate() {
    if (textComp->GetText() != indexedText) {
        IndexWords();
    }
    // The last word's start and length give the count with spaces: "ab cd" has starts 0 and 3 and
    // lengths 2 and 2, so 5.
    const int characters = wordIndexes.back() + wordLengths.back();
    std::vector<Vector2>& offsets = textComp->vertexOffsets;
    offsets.assign(characters * kCorners, Vector2(0));
    switch (target) {
        case AnimationTarget::String:
            for (int corner = 0; corner < std::ssize(offsets); ++corner) {
                offsets[corner] = Wobble(corner);
            }
            break;
        case AnimationTarget::Word:
            for (int word = 0; word < std::ssize(wordIndexes); ++word) {
                MoveCharacters(wordIndexes[word], wordLengths[word], Wobble(word));
            }
            break;
        case AnimationTarget::Character:
            for (int character = 0; character < characters; ++character) {
                MoveCharacters(character, 1, Wobble(character));
            }
            break;
    }
}

void TextWobble::IndexWords() {
    indexedText = textComp->GetText();
    // One empty word to begin with, so that `back()` is valid even for an empty text.
    wordIndexes = {0};
    wordLengths = {0};
    for (const PlacedGlyph& glyph : textComp->Layout().Glyphs()) {
        if (glyph.character == U' ') {
            wordIndexes.push_back(wordIndexes.back() + wordLengths.back() + 1);
            wordLengths.push_back(0);
        } else {
            ++wordLengths.back();
        }
    }
}

void TextWobble::MoveCharacters(int first, int count, Vector2 offset) const {
    std::fill_n(textComp->vertexOffsets.begin() + first * kCorners, count * kCorners, offset);
}

Vector2 TextWobble::Wobble(int phase) const {
    // The phase counts as seconds, so each item runs one second ahead of the item before it.
    const double time = Time::Now() + phase;
    return WobbleStrength * Vector2(std::sin(HorizontalWobbleFactor * time), std::cos(VerticalWobbleFactor * time));
}
