in vec4 surfaceColor;
out vec4 result;

#ifdef LIT_BY_VERTEX

void main() {
    result = surfaceColor;
}

#else

uniform sampler2D skins;

in vec3 worldNormal;
in vec3 skinDirection;
flat in vec3 towardEye;
flat in vec3 surfaceFinish;
flat in vec3 skin;
#ifdef BALL
flat in vec3 towardEyeInBall;
#endif

// A tile is an unfolded octahedron with +z in its middle.
vec4 SkinAt(vec3 direction) {
    vec3 onFace = direction / (abs(direction.x) + abs(direction.y) + abs(direction.z) + 1e-6);
    vec2 unfolded = onFace.xy + (step(0.0, onFace.xy) * 2.0 - 1.0) * max(-onFace.z, 0.0);
    float margin = 0.5 * exp2(ceil(skin.z)) / SKIN_TILE_SIZE;
    vec2 within = clamp(unfolded * 0.5 + 0.5, margin, 1.0 - margin);
    return textureLod(skins, (skin.xy + within) / SKIN_TILES_ACROSS, skin.z);
}

void main() {
#ifdef BALL
    float bulge = sqrt(max(1.0 - dot(skinDirection, skinDirection), 0.0));
    vec3 normal = normalize(worldNormal + towardEye * bulge);
    vec4 pattern = SkinAt(skinDirection + towardEyeInBall * bulge);
#else
    vec3 normal = normalize(worldNormal);
    vec4 pattern = SkinAt(skinDirection);
#endif
    vec3 color = surfaceColor.rgb * (1.0 - pattern.a) + pattern.rgb;
    result = vec4(Shine(color, surfaceFinish, normal, towardEye), surfaceColor.a);
}

#endif
