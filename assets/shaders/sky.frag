uniform vec3 top;
uniform vec3 bottom;
uniform float glow;

in vec2 place;
out vec4 result;

void main() {
    vec2 fromMiddle = (place - vec2(0.5, 0.54)) * vec2(1.15, 1.9);
    float halo = max(1.0 - dot(fromMiddle, fromMiddle), 0.0);
    // Less than one step of colour, to break up bands.
    float grain = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    result = vec4(mix(mix(bottom, top, place.y), vec3(1.0), glow * halo * halo) + grain / 255.0, 1.0);
}
