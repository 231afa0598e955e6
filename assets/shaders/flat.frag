uniform sampler2D picture;
// Pixels to leave as they are: the bottom left corner, and the top right.
uniform vec4 spared;

in vec2 place;
in vec4 tint;
flat in float edge;
out vec4 result;

void main() {
    vec4 texel = textureLod(picture, place, 0.0);
    // The edge is the same over a whole triangle, so the slope is always taken across pixels of one glyph.
    if (edge > 0.0) {
        vec2 slope = vec2(dFdx(texel.a), dFdy(texel.a));
        float cover = clamp((texel.a - edge) * inversesqrt(max(dot(slope, slope), 1e-6)) + 0.5, 0.0, 1.0);
        result = vec4(tint.rgb, tint.a * cover);
    } else {
        result = tint * texel;
    }
    vec2 within = step(spared.xy, gl_FragCoord.xy) * step(gl_FragCoord.xy, spared.zw);
    result.a *= 1.0 - within.x * within.y;
}
