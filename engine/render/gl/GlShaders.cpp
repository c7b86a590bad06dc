/*
 * Holds the GLSL text of the render programs as string constants, each opening with its #version
 * line because GLSL ES accepts nothing before it. Vertex stages place the geometry and work out
 * most of the colour, and short fragment stages finish the pixel. Attribute locations are fixed in
 * the text, so the vertex layouts in the passes must use the same numbers. The interface fragment
 * shaders share one set of inputs, which lets each link with the interface or the world sprite
 * vertex stage.
 */
#include "engine/render/gl/GlShaders.h"

namespace engine::gl::shaders {

// A point light's w is its reach, and its weight falls with the square of what is left of it: 5
// units away with a reach of 10 leaves 0.5, so a quarter of the light. The 1e-4 floors avoid
// dividing by zero when a light sits on the vertex or has no reach. uFog holds the start and one
// over the range: (10, 0.05) gives half fog at distance 20, and (0, 0) gives none.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform float uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec4 uPointPosition[4];
uniform vec3 uPointColor[4];
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vec3 light = uAmbient + uLightColor * max(dot(n, uToLight), 0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPosition[i].xyz - world.xyz;
        float dist = max(length(d), 1e-4);
        float reach = max(1.0 - dist / max(uPointPosition[i].w, 1e-4), 0.0);
        light += uPointColor[i] * (reach * reach * max(dot(n, d / dist), 0.0));
    }
    vec3 rgb = mix(iColor.rgb, iColor.rgb * light, uLit);
    float fog = clamp((distance(world.xyz, uCamera) - uFog.x) * uFog.y, 0.0, 1.0);
    vColor = vec4(mix(rgb, uFogColor, fog), iColor.a);
}
)";

// Lighting and fog are already in the interpolated colour. Its alpha takes effect only when
// blending is enabled.
const char* const kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

// Needs no vertex buffer: cell and corner come from gl_VertexID. Vertex 61 is corner 1 of cell 10,
// which is column 2 of row 1, so its point is (3/8, 1/48) before scaling to -1..1. Below the
// horizon h is negated because pow of a negative base is undefined, and uExponent must be above
// zero for the same reason at h = 0. Writing z = w puts the sky at depth 1, the far plane.
const char* const kSkyVertex = R"(#version 300 es
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform float uExponent;
out vec3 vColor;
// A grid of kColumns x kRows cells over the view, two triangles each; the colour is worked out at the grid's
// corners and blended between them, which costs a software renderer almost nothing per pixel.
const int kColumns = 8;
const int kRows = 48;
void main() {
    int cell = gl_VertexID / 6;
    int corner = gl_VertexID - cell * 6;
    int dx = (corner == 1 || corner == 2 || corner == 4) ? 1 : 0;
    int dy = (corner == 2 || corner == 4 || corner == 5) ? 1 : 0;
    vec2 p = vec2(float(cell % kColumns + dx) / float(kColumns), float(cell / kColumns + dy) / float(kRows));
    p = p * 2.0 - 1.0;
    float h = normalize(uForward + p.x * uRight + p.y * uUp).y;
    vColor = h >= 0.0 ? mix(uHorizon, uTop, pow(h, uExponent)) : mix(uHorizon, uBottom, pow(-h, uExponent));
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 outColor;
void main() { outColor = vec4(vColor, 1.0); }
)";

// The two low bits of gl_VertexID give the corners (-1,-1), (1,-1), (-1,1), (1,1), in strip order.
// The quad is level, at the height of the centre, with the radius as half its side.
const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec4 iCenterRadius;
layout(location = 1) in float iOpacity;
uniform mat4 uViewProjection;
out vec2 vCorner;
out float vOpacity;
void main() {
    vec2 c = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    vec3 world = iCenterRadius.xyz + vec3(c.x, 0.0, c.y) * iCenterRadius.w;
    gl_Position = uViewProjection * vec4(world, 1.0);
    vCorner = c;
    vOpacity = iOpacity;
}
)";

// Works on the squared distance from the centre: at half the radius edge is 0.75 and the shadow
// has 0.5625 of its opacity. The quad's corners lie outside the circle and clamp to zero.
const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in float vOpacity;
out vec4 outColor;
void main() {
    float edge = max(1.0 - dot(vCorner, vCorner), 0.0);
    float soft = edge * edge;
    outColor = vec4(0.0, 0.0, 0.0, vOpacity * soft);
}
)";

// Needs exactly eight vertices, since gl_VertexID indexes the corner table. The size is a
// diameter, so size 2 gives a spot of radius 1. Fog is taken at the particle's centre, giving the
// whole billboard one tint.
const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec4 iPositionSize;
layout(location = 1) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec2 vCorner;
out vec4 vColor;
// An octagon just round the spot's circle rather than a square: the corners a square adds are blended for nothing,
// and on a software renderer particles cost what they cover. Its corners in strip order (zig-zag across).
const float kOut = 1.0824;  // 1 / cos(22.5 degrees): the octagon's corners, so that its sides touch the circle
const vec2 kOctagon[8] = vec2[8](vec2(-0.3827, -0.9239), vec2(0.3827, -0.9239), vec2(-0.9239, -0.3827),
                                 vec2(0.9239, -0.3827), vec2(-0.9239, 0.3827), vec2(0.9239, 0.3827),
                                 vec2(-0.3827, 0.9239), vec2(0.3827, 0.9239));
void main() {
    vec2 c = kOctagon[gl_VertexID] * kOut;
    vec3 world = iPositionSize.xyz + (c.x * uRight + c.y * uUp) * (0.5 * iPositionSize.w);
    gl_Position = uViewProjection * vec4(world, 1.0);
    vCorner = c;
    float fog = clamp((distance(iPositionSize.xyz, uCamera) - uFog.x) * uFog.y, 0.0, 1.0);
    vColor = vec4(mix(iColor.rgb, uFogColor, fog), iColor.a);
}
)";

// At half the radius the fade is 0.75 * 1.33, just under 1; the octagon's tips beyond the circle
// go negative and clamp to zero.
const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 outColor;
void main() {
    // A soft round spot: full inside half the radius, fading to nothing at the edge (no square root needed).
    float fade = clamp((1.0 - dot(vCorner, vCorner)) * 1.33, 0.0, 1.0);
    outColor = vec4(vColor.rgb, vColor.a * fade);
}
)";

// Maps (0, 0) to the bottom left of clip space and uScreen to the top right, so on an 800 by 600
// screen (400, 300) lands in the middle. With w at 1, uDepth is the clip depth itself.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
uniform vec2 uScreen;
uniform float uDepth;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, uDepth, 1.0);
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
}
)";

const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; }  // vLocal is for the gradient variant only
)";

const char* const kUiFlatFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
out vec4 outColor;
void main() { outColor = vColor; }
)";

// Anchors must ascend and counts must not exceed 8. Before the first key and after the last the
// end value holds; with no keys the result is white or full alpha. Between anchors 0.2 and 0.6, t
// = 0.3 lies a quarter of the way. The 1e-5 floor guards keys that almost coincide. In mode 3 t
// reaches 1 at the middle of each side, and the corners clamp to it.
const char* const kUiGradientFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
uniform sampler2D uTexture;
uniform int uGradient;
uniform vec4 uColors[8];
uniform float uColorAnchors[8];
uniform int uColorCount;
uniform float uAlphas[8];
uniform float uAlphaAnchors[8];
uniform int uAlphaCount;
out vec4 outColor;

vec3 GradientColor(float t) {
    if (uColorCount <= 0) return vec3(1.0);
    if (t <= uColorAnchors[0]) return uColors[0].rgb;
    for (int i = 1; i < 8; ++i) {
        if (i >= uColorCount) break;
        if (t <= uColorAnchors[i]) {
            float span = max(uColorAnchors[i] - uColorAnchors[i - 1], 1e-5);
            return mix(uColors[i - 1].rgb, uColors[i].rgb, (t - uColorAnchors[i - 1]) / span);
        }
    }
    return uColors[uColorCount - 1].rgb;
}

float GradientAlpha(float t) {
    if (uAlphaCount <= 0) return 1.0;
    if (t <= uAlphaAnchors[0]) return uAlphas[0];
    for (int i = 1; i < 8; ++i) {
        if (i >= uAlphaCount) break;
        if (t <= uAlphaAnchors[i]) {
            float span = max(uAlphaAnchors[i] - uAlphaAnchors[i - 1], 1e-5);
            return mix(uAlphas[i - 1], uAlphas[i], (t - uAlphaAnchors[i - 1]) / span);
        }
    }
    return uAlphas[uAlphaCount - 1];
}

void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    // 1: colours left to right; 2: colours and alphas left to right; 3: colours and alphas from the centre out.
    float t = uGradient == 3 ? clamp(length(vLocal.xy - 0.5) * 2.0, 0.0, 1.0) : clamp(vLocal.x, 0.0, 1.0);
    c.rgb *= GradientColor(t);
    if (uGradient >= 2) c.a *= GradientAlpha(t);
    outColor = c;
}
)";

// Positions arrive in world space already, so there is no model matrix. The outputs must keep the
// names and types of the interface vertex shader's.
const char* const kWorldSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
}
)";

}  // namespace engine::gl::shaders
