#include "engine/canvas/TextLayout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <optional>

#include "engine/canvas/paint/Fonts.h"
#include "engine/core/Shared.h"

namespace engine {
namespace {

// Lines are centred on their capitals, which is what looks centred on a button.
constexpr float kCapitalHeight = 0.7f;
// Room for any counter, so that one which gains a digit allocates nothing.
constexpr std::size_t kUsualLength = 32;

// Dark enough to be read on a pale card.
constexpr std::array<std::pair<std::string_view, Color>, 8> kNamedColors{{
    {"black", kBlack},
    {"white", kWhite},
    {"red", Color::Hex(0xD42A4C)},
    {"orange", Color::Hex(0xBF5406)},
    {"yellow", Color::Hex(0xFFC92E)},
    {"green", Color::Hex(0x0B7A38)},
    {"blue", Color::Hex(0x3D5BE0)},
    {"purple", Color::Hex(0x7A3FD9)},
}};

std::optional<Color> ParseColor(std::string_view text) {
    if (text.size() == 7 && text.front() == '#') {
        std::uint32_t rgb = 0;
        const char* end = text.data() + text.size();
        return std::from_chars(&text[1], end, rgb, 16).ptr == end ? std::optional(Color::Hex(rgb)) : std::nullopt;
    }
    const auto* named = std::ranges::find(kNamedColors, text, [](const auto& entry) { return entry.first; });
    return named != kNamedColors.end() ? std::optional(named->second) : std::nullopt;
}

// Takes a colour tag off the front. Anything else in angle brackets is ordinary text.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    if (text.starts_with(kClose)) {
        color.reset();
        text.remove_prefix(kClose.size());
        return true;
    }
    const std::size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return false;
    }
    const std::optional<Color> named = ParseColor(text.substr(kOpen.size(), end - kOpen.size()));
    if (named) {
        color = named;
        text.remove_prefix(end + 1);
    }
    return named.has_value();
}

// Takes one UTF-8 character off the front; a broken sequence reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    const auto length = static_cast<unsigned>(std::countl_one(first));
    text.remove_prefix(1);
    if (length == 1 || length > 4) {
        return U'?';
    }
    char32_t character = first & (0x7FU >> length);
    for (unsigned taken = 1; taken < length; ++taken) {
        const unsigned next = text.empty() ? 0U : static_cast<unsigned char>(text.front());
        if ((next & 0xC0U) != 0x80U) {
            return U'?';
        }
        character = (character << 6U) | (next & 0x3FU);
        text.remove_prefix(1);
    }
    return character;
}

bool IsDigit(const PlacedGlyph& placed) {
    return placed.character >= U'0' && placed.character <= U'9';
}

// A whole number of four digits or more is set in threes, with a narrow gap that is no character of the text, so that
// sums side by side read alike whatever their size.
bool EndsDigitGroup(std::span<const PlacedGlyph> glyphs, std::size_t index) {
    constexpr std::ptrdiff_t kFewestGrouped = 4;
    if (!IsDigit(glyphs[index])) {
        return false;
    }
    const auto next = glyphs.begin() + static_cast<std::ptrdiff_t>(index) + 1;
    const auto end = std::find_if_not(next, glyphs.end(), IsDigit);
    const auto before = std::find_if_not(std::make_reverse_iterator(next), glyphs.rend(), IsDigit);
    const bool isFraction = before != glyphs.rend() && before->character == U'.';
    return next != end && (end - next) % 3 == 0 && end - before.base() >= kFewestGrouped && !isFraction;
}

// As a multiple of the size. The typeface's 4 stands so far off that it would seem to begin a group, and is pulled in.
float Advance(std::span<const PlacedGlyph> glyphs, std::size_t index) {
    constexpr float kGroupGap = 0.25f;
    constexpr float kPull = 0.04f;
    const bool beforeFour = IsDigit(glyphs[index]) && index + 1 < glyphs.size() && glyphs[index + 1].character == U'4';
    return glyphs[index].glyph->advance + (EndsDigitGroup(glyphs, index) ? kGroupGap : 0) - (beforeFour ? kPull : 0);
}

// 0 at the start, 1/2 in the middle and 1 at the end.
float Share(TextAlign alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextLayout::SetSource(std::string_view text) {
    if (text != source) {
        source = text;
        source.reserve(kUsualLength);
        stale = true;
    }
}

std::string TextLayout::WithoutMarkup() const {
    std::string plain;
    std::optional<Color> color;
    for (std::string_view rest = source; !rest.empty();) {
        if (!TakeTag(rest, color)) {
            plain += rest.front();
            rest.remove_prefix(1);
        }
    }
    return plain;
}

void TextLayout::Arrange(const TextStyle& style, const Rect& box, float lead) {
    const Request wanted{style, box, lead};
    if (!stale && wanted == request) {
        return;
    }
    request = wanted;
    stale = false;
    ReadGlyphs();
    fittedSize = LargestSizeThatFits();
    PlaceLines();
}

void TextLayout::ReadGlyphs() {
    Fonts& fonts = Shared<Fonts>();
    glyphs.clear();
    glyphs.reserve(kUsualLength);
    std::optional<Color> color;
    for (std::string_view rest = source; !rest.empty();) {
        if (!TakeTag(rest, color)) {
            const char32_t character = TakeCharacter(rest);
            glyphs.push_back({.glyph = &fonts.Letter(character), .character = character, .color = color});
        }
    }
}

TextLayout::Line TextLayout::MeasureLine(std::size_t first, float size) const {
    const float room = request.box.Size().x / size;
    float width = first == 0 ? request.lead : 0;
    std::optional<Line> toLastBlank;
    for (std::size_t i = first; i < glyphs.size(); ++i) {
        if (glyphs[i].character == U'\n') {
            return {i + 1, width};
        }
        if (glyphs[i].character == U' ') {
            toLastBlank = {i + 1, width};
        }
        width += Advance(glyphs, i);
        if (request.style.wrap && width > room && toLastBlank) {
            return *toLastBlank;
        }
    }
    return {glyphs.size(), width};
}

Vector2 TextLayout::Extent(float size) const {
    Line line = MeasureLine(0, size);
    Vector2 extent(line.width, 1);
    while (line.end < glyphs.size()) {
        line = MeasureLine(line.end, size);
        extent = {std::max(extent.x, line.width), extent.y + request.style.lineSpacing};
    }
    return extent * size;
}

float TextLayout::LargestSizeThatFits() const {
    constexpr float kShrinkStep = 0.96f;
    const TextStyle& style = request.style;
    float size = style.size;
    while (style.minSize > 0 && size > style.minSize && glm::any(glm::greaterThan(Extent(size), request.box.Size()))) {
        size = std::max(style.minSize, size * kShrinkStep);
    }
    return size;
}

void TextLayout::PlaceLines() {
    const auto& [style, box, lead] = request;
    float middle = box.max.y - (box.Size().y - Extent(fittedSize).y) / 2 - fittedSize / 2;
    std::size_t next = 0;
    do {
        const Line line = MeasureLine(next, fittedSize);
        float x = box.min.x + (box.Size().x - line.width * fittedSize) * Share(style.align);
        if (next == 0) {
            start = {x, middle};
            x += lead * fittedSize;
        }
        for (; next < line.end; ++next) {
            glyphs[next].pen = {x, middle - kCapitalHeight * fittedSize / 2};
            x += Advance(glyphs, next) * fittedSize;
        }
        middle -= style.lineSpacing * fittedSize;
    } while (next < glyphs.size());
}

}  // namespace engine
