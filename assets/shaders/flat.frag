uniform sampler2D picture;

in vec2 place;
in vec4 tint;
flat in vec4 outline;
flat in vec2 glyph;
out vec4 result;

void main() {
    vec4 texel = texture(picture, place);

    float perPixel = 1.0 / max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 1e-3);
    float fill = clamp((texel.a - glyph.x) * perPixel + 0.5, 0.0, 1.0);
    float border = clamp((texel.a - glyph.x + glyph.y) * perPixel + 0.5, 0.0, 1.0) - fill;
    vec2 shares = vec2(fill * tint.a, border * outline.a);
    float cover = shares.x + shares.y;
    vec4 letter = vec4(mix(tint.rgb, outline.rgb, shares.y / max(cover, 1e-4)), cover);

    result = glyph.x > 0.0 ? letter : texel * tint;
}
