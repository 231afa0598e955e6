// Built four ways: LIT_BY_VERTEX, with GROUND or without; BALL; or none of these.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 blendOffset;
layout(location = 3) in vec4 paint;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 color;
layout(location = 8) in vec4 shadowColor;
layout(location = 9) in vec4 finish;
layout(location = 10) in float blend;
layout(location = 11) in float skinTile;

uniform mat4 worldToClip;
uniform float opacity;

out vec4 surfaceColor;

#ifndef LIT_BY_VERTEX
uniform float pixelsPerUnit;
out vec3 worldNormal;
out vec3 skinDirection;
flat out vec3 towardEye;
flat out vec3 surfaceFinish;
// The tile's column and row, and its level of detail.
flat out vec3 skin;
#endif

#ifdef BALL
flat out vec3 towardEyeInBall;
#endif

void main() {
    vec3 origin = vec4(0.0, 0.0, 0.0, 1.0) * rows;
    vec3 eyeward = normalize(eye.xyz - origin * eye.w);
    mat3 toWorld = transpose(mat3(rows));
    // The cofactors turn normals, and their transpose undoes the matrix, both without a division.
    mat3 cofactors = mat3(cross(toWorld[1], toWorld[2]), cross(toWorld[2], toWorld[0]), cross(toWorld[0], toWorld[1]));

#ifdef BALL
    towardEyeInBall = normalize(eyeward * cofactors);
    vec3 right = normalize(cross(towardEyeInBall, viewUp * cofactors));
    vec3 across = right * position.x + cross(right, towardEyeInBall) * position.y;
    vec3 local = across - towardEyeInBall * position.z;
    // Only the part that lies across the line of sight; the fragment stage adds the rest.
    skinDirection = across * 2.0;
    vec3 turned = toWorld * across;
    vec3 facing = position.z < -0.5 ? vec3(0.0) : normalize(turned) * length(skinDirection);
#else
    vec3 local = position + blendOffset * blend;
    vec3 facing = normalize(cofactors * normal);
#endif

    gl_Position = worldToClip * vec4(origin + toWorld * local, 1.0);
    surfaceColor = vec4(mix(color.rgb, paint.rgb, paint.a), color.a * opacity);

#if defined(GROUND)
    surfaceColor.rgb = mix(mix(shadowColor.rgb * mix(shadowColor.rgb, vec3(1.0), 0.6), surfaceColor.rgb, 0.6 * Daylight(facing)), surfaceColor.rgb,
                           smoothstep(0.1, 0.95, facing.y));
#elif defined(LIT_BY_VERTEX)
    surfaceColor.rgb = Shine(surfaceColor.rgb, finish.rgb, facing, eyeward);
#else
#ifndef BALL
    skinDirection = local;
#endif
    worldNormal = facing;
    towardEye = eyeward;
    surfaceFinish = finish.rgb;
    float pixelsAcross = length(toWorld[0]) * pixelsPerUnit / gl_Position.w;
    float row = floor((skinTile + 0.5) / SKIN_TILES_ACROSS);
    skin = vec3(skinTile - row * SKIN_TILES_ACROSS, row, clamp(log2(0.5 * SKIN_TILE_SIZE / pixelsAcross), 0.0, 3.0));
#endif
}
