// Put before both stages of the mesh shaders. Colours stay in sRGB: the look is painted, not measured.

uniform vec4 eye;
uniform vec3 towardLight;
uniform vec3 shade;
uniform vec3 skyColor;
// The direction of the key lamp's reflection, which keeps its place on the display so that every ball shines.
uniform vec3 towardGlint;
uniform vec3 viewUp;

float Daylight(vec3 normal) {
    return smoothstep(-0.45, 0.85, dot(normal, towardLight));
}

// finish is gloss, metal and emission.
vec3 Shine(vec3 color, vec3 finish, vec3 normal, vec3 towardEye) {
    float facing = clamp(dot(normal, towardEye), 0.0, 1.0);
    float grazing = (1.0 - facing) * (1.0 - facing);
    vec3 mirrored = 2.0 * facing * normal - towardEye;
    float height = dot(mirrored, viewUp);

    // Shade deepens a colour toward its own hue, which keeps yellow from turning to mud.
    vec3 lit = mix(color * mix(shade, color, 0.4), color, Daylight(normal));
    float horizon = smoothstep(-0.25, 0.05, height) * (1.25 - 0.4 * height) + smoothstep(0.45, 1.0, -height) * 0.7;
    lit = mix(lit, mix(color * color * 0.5, color, horizon), finish.y);

    // The floor throws light back up, and the sky catches the upper rim.
    vec3 surroundings = mix(color * 0.6 + 0.45, skyColor * 0.4 + 0.65, smoothstep(-0.3, 0.3, height));
    lit = mix(lit, surroundings, grazing * 0.55 * finish.x);
    lit = mix(lit, color, finish.z);

    float glint = max(dot(mirrored, towardGlint), 0.0);
    float sheen = glint * glint * glint * glint;
    float spot = smoothstep(mix(0.7, 0.9, finish.x), 0.975, glint);
    return mix(lit, vec3(1.0), finish.x * (0.22 * sheen + 0.75 * spot * finish.x));
}
