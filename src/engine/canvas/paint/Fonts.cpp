/*
 * Turns characters of two font files into distance fields in the shared atlas, by way of FreeType.
 * Letter and Icon ask a Face, whose Get returns the stored glyph or has Trace render the
 * character, pad it, measure distances and store the field at half the traced size. Everything is
 * kept as a multiple of the text's size, so one field serves all sizes. Icon first turns a name
 * into a code point with the table read at the start.
 */
#include "engine/canvas/paint/Fonts.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/canvas/paint/DistanceField.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"

namespace engine {
namespace {

// Contours are traced at twice the field's resolution, which keeps large letters smooth.
constexpr int kOversampling = 2;

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;

Library OpenLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("The font library cannot be started.");
    }
    return {library, &FT_Done_FreeType};
}

std::filesystem::path FontFile(const char* name) {
    return AssetFolder() / "fonts" / name;
}

class Face {
public:
    // The face is freed with the library.
    Face(const Library& library, const std::filesystem::path& file, int fieldSize)
        : tracedSize(static_cast<float>(fieldSize * kOversampling)) {
        // A width of 0 means the same as the height. A field size of 64 is traced at 128 pixels.
        if (FT_New_Face(library.get(), file.c_str(), 0, &face) != 0 ||
            FT_Set_Pixel_Sizes(face, 0, fieldSize * kOversampling) != 0) {
            throw std::runtime_error("The font " + file.string() + " cannot be read.");
        }
    }

    // Blank results are stored too, so they are not traced again. The references stay valid,
    // because an unordered_map does not move its elements when it grows.
    const Glyph& Get(char32_t character) {
        const auto known = glyphs.find(character);
        return known != glyphs.end() ? known->second : glyphs[character] = Trace(character);
    }

private:
    Glyph Trace(char32_t character) const {
        // Control characters, 0 among them, give a glyph without texture or advance. Hinting would
        // fit the shape to this one pixel size, though it is shown at many.
        if (character < U' ' || FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
            return {};
        }
        const FT_GlyphSlotRec& slot = *face->glyph;
        // FreeType counts the advance in 64ths of a pixel: 4096 is 64 pixels, or 0.5 of a traced
        // size of 128.
        Glyph glyph{.advance = static_cast<float>(slot.advance.x) / 64 / tracedSize};
        const glm::ivec2 inked(slot.bitmap.width, slot.bitmap.rows);
        // A space ends here: it moves the pen but needs no room in the atlas.
        if (inked.x == 0 || inked.y == 0) {
            return glyph;
        }
        const int margin = SaturateToInt(Glyph::kReach * tracedSize);
        // Rounded up to a multiple of the oversampling, since Store reads whole blocks: 51 inked
        // pixels and two margins of 20 make 91, which becomes 92.
        const glm::ivec2 size = (inked + 2 * margin + kOversampling - 1) / kOversampling * kOversampling;
        // `bitmap_top` is the height of the top row above the base line, so taking off the rows
        // gives the bottom.
        const Vector2 corner(slot.bitmap_left - margin, slot.bitmap_top - inked.y - margin);
        glyph.bounds = {corner / tracedSize, (corner + Vector2(size)) / tracedSize};
        // The slot's bitmap lasts only until the face loads its next character, so it is copied at
        // once.
        glyph.region = Store(SignedDistances(Coverage(slot.bitmap, size, margin), size.x), size);
        return glyph;
    }

    static std::vector<float> Coverage(const FT_Bitmap& bitmap, glm::ivec2 size, int margin) {
        std::vector<float> coverage(static_cast<std::size_t>(size.x) * size.y);
        const glm::ivec2 inked(bitmap.width, bitmap.rows);
        for (int y = 0; y < inked.y; ++y) {
            for (int x = 0; x < inked.x; ++x) {
                // The bitmap's rows run from the top down and the field's from the bottom up, so
                // they are flipped here.
                const auto byte = bitmap.buffer[(inked.y - 1 - y) * bitmap.pitch + x];
                coverage[(y + margin) * size.x + x + margin] = static_cast<float>(byte) / 255;
            }
        }
        return coverage;
    }

    AtlasRegion Store(const std::vector<float>& distances, glm::ivec2 size) const {
        return Shared<Atlas>().Add(size.x / kOversampling, size.y / kOversampling, [&](int x, int y) {
            float sum = 0;
            // Averages a block of 2 by 2 distances: the pixel (3, 1) takes columns 6 and 7 of rows
            // 2 and 3.
            for (int sample = 0; sample < kOversampling * kOversampling; ++sample) {
                const int row = y * kOversampling + sample / kOversampling;
                sum += distances[row * size.x + x * kOversampling + sample % kOversampling];
            }
            return FieldColor(sum / (kOversampling * kOversampling), Glyph::kReach * tracedSize);
        });
    }

    FT_Face face = nullptr;
    float tracedSize;
    std::unordered_map<char32_t, Glyph> glyphs;
};

// Each line of the file holds a name and a hexadecimal code point.
std::map<std::string, char32_t, std::less<>> ReadIconNames() {
    std::map<std::string, char32_t, std::less<>> names;
    std::ifstream file(FontFile("icon-names.txt"));
    std::string name;
    // Stops at the end or at the first entry that does not parse. A missing file leaves the table
    // empty, and a repeated name keeps its last code.
    for (std::uint32_t code = 0; file >> name >> std::hex >> code;) {
        names[name] = code;
    }
    return names;
}

}  // namespace

// Texture and bounds lose the same strip, so the shape stays in place. A margin of kReach or more
// cuts nothing. The bounds must not be empty, since their size is a divisor; Lettering checks for
// a texture first.
Glyph Glyph::Trimmed(float margin) const {
    const float cut = std::max(0.0f, kReach - margin);
    const Vector2 share = cut / bounds.Size();
    return {region.Part({share, 1.0f - share}), {bounds.min + cut, bounds.max - cut}, advance};
}

struct Fonts::Faces {
    // Must stay the first member, because both faces are opened with it.
    Library library = OpenLibrary();
    Face letters{library, FontFile("text.ttf"), 64};
    Face icons{library, FontFile("icons.ttf"), 64};
    std::map<std::string, char32_t, std::less<>> iconNames = ReadIconNames();
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) {
    // Counters change in every frame, and a steady frame must not allocate.
    for (const char32_t character : std::u32string_view(U"0123456789+$.,:KMB")) {
        Letter(character);
    }
}

// Defined here because the unique_ptr can delete Faces only where that type is complete.
Fonts::~Fonts() = default;

const Glyph& Fonts::Letter(char32_t character) {
    return faces->letters.Get(character);
}

const Glyph& Fonts::Icon(std::string_view name) {
    const auto named = faces->iconNames.find(name);
    if (named == faces->iconNames.end()) {
        Log::Warning("There is no icon named \"{}\".", name);
        // Trace returns an empty glyph for character 0.
        return faces->icons.Get(0);
    }
    return faces->icons.Get(named->second);
}

}  // namespace engine
