uniform sampler2D picture;

in vec2 place;
in vec4 tint;
flat in float edge;
out vec4 result;

void main() {
    vec4 texel = textureLod(picture, place, 0.0);
    vec2 slope = vec2(dFdx(texel.a), dFdy(texel.a));
    float cover = clamp((texel.a - edge) * inversesqrt(max(dot(slope, slope), 1e-6)) + 0.5, 0.0, 1.0);
    result = tint * (edge > 0.0 ? vec4(1.0, 1.0, 1.0, cover) : texel);
}
