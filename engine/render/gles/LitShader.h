#pragma once
// The GLSL ES 3 program every mesh renderer draws with (lit or unlit, fogged), shared by the GLES backend and
// the raw-GL baseline of the render benchmark so both issue the same GPU work.

namespace engine::LitShader {

/// Vertex stage: world position, normal and offset UVs.
inline constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform vec4 uTexST;
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(uModel) * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    gl_Position = uViewProj * w;
}
)";

/// Fragment stage: texture times colour, Lambert light over ambient when lit plus a Blinn-Phong highlight
/// when the material is glossy, linear fog.
inline constexpr const char* kFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform float uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec2 uSpecular;
uniform vec4 uFogColor;
uniform vec3 uFogRange;
uniform vec3 uCamPos;
out vec4 oColor;
void main() {
    vec4 base = texture(uTex, vUv) * uColor;
    vec3 c = base.rgb;
    if (uLit > 0.5) {
        vec3 n = normalize(vNormal);
        float ndl = max(dot(n, -uLightDir), 0.0);
        c = base.rgb * (uAmbient + uLightColor * ndl);
        if (uSpecular.x > 0.0 && ndl > 0.0) {
            vec3 h = normalize(normalize(uCamPos - vWorld) - uLightDir);
            c += uLightColor * (uSpecular.x * pow(max(dot(n, h), 0.0), uSpecular.y));
        }
    }
    if (uFogRange.z > 0.5) {
        float d = distance(vWorld, uCamPos);
        float f = clamp((uFogRange.y - d) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
        c = mix(uFogColor.rgb, c, f);
    }
    oColor = vec4(c, base.a);
}
)";

} // namespace engine::LitShader
