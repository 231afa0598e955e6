layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float glyphEdge;

uniform mat4 toClip;
uniform float opacity;

out vec2 place;
out vec4 tint;
// The field's value on a glyph's contour, or 0 for a picture.
flat out float edge;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    place = uv;
    tint = vec4(color.rgb, color.a * opacity);
    edge = glyphEdge;
}
