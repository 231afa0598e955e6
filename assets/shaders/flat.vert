layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec2 glyphEdges;

uniform mat4 toClip;
uniform float opacity;

out vec2 place;
out vec4 tint;
flat out vec4 outline;
// The glyph's edge, or 0 for a picture, and its outline's width.
flat out vec2 glyph;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    place = uv;
    tint = vec4(color.rgb, color.a * opacity);
    outline = vec4(outlineColor.rgb, glyphEdges.y > 0.0 ? outlineColor.a * opacity : 0.0);
    glyph = glyphEdges;
}
