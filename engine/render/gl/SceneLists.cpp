/*
 * Flattens the scene tree into per-kind lists for one frame. Collect resets everything, including
 * the walk counter and the brightest-sun mark that the recursive Visit calls share, then visits
 * each root and finally sorts cameras and canvases. Visit sorts an object's enabled components by
 * type into the lists, then descends into its children. Graphics are appended to one shared list,
 * and each root canvas records the range that was added while its subtree was walked.
 */
#include "engine/render/gl/SceneLists.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/SpritePass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {
namespace {

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A renderer without a material is lit. The prefix test covers every sprite shader, gradients
// included, without naming them.
MeshShading ShadingOf(const Material* material) {
    if (!material) return MeshShading::Lit;
    const std::string& shader = material->shaderName;
    // Only the standard shader (and names the catalogue does not know, drawn as best it can) takes light.
    if (shader == Shader::kUnlit || shader == Shader::kParticles || shader == Shader::kSkyboxGradient ||
        shader.starts_with("Velmo/Sprites/"))
        return MeshShading::Unlit;
    return MeshShading::Lit;
}

}  // namespace

void SceneLists::Collect(Scene& scene) {
    meshes.clear();
    sprites.clear();
    particles.clear();
    particleCount = 0;
    shadows.clear();
    light = SceneLight{};
    cameras.clear();
    canvases.clear();
    graphics.clear();
    // Starting below zero lets a directional light of intensity 0 still count as the sun, with
    // black light.
    m_sunIntensity = -1.0f;
    m_order = 0;
    for (const Transform* root : scene.roots()) Visit(*root, false);
    // std::sort may reorder equal items, so the walk number settles ties and keeps the result the
    // same from frame to frame.
    std::sort(cameras.begin(), cameras.end(), [](const CameraItem& a, const CameraItem& b) {
        if (a.camera->depth != b.camera->depth) return a.camera->depth < b.camera->depth;
        return a.order < b.order;
    });
    // Sorting waits until the walk is over because Visit finds its open canvas by index. Moving
    // items afterwards does no harm: each carries its own range into `graphics`, which stays in
    // walk order.
    std::sort(canvases.begin(), canvases.end(), [](const CanvasItem& a, const CanvasItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.order < b.order;
    });
}

void SceneLists::Visit(const Transform& transform, bool insideCanvas) {
    const GameObject& object = transform.gameObject();
    // Returning here prunes the whole subtree, and inactive objects take no order number.
    if (!object.activeInHierarchy()) return;
    const int order = m_order++;
    int openedCanvas = -1;
    Camera* camera = nullptr;
    RenderTexture* target = nullptr;
    for (const auto& owned : object.components()) {
        Component* component = owned.get();
        if (!component->isActiveAndEnabled()) continue;
        if (auto* renderer = dynamic_cast<const Renderer*>(component)) {
            if (!renderer->mesh || renderer->mesh->indices.empty()) continue;
            MeshItem item;
            item.mesh = &renderer->mesh;
            item.model = renderer->meshToWorldMatrix();
            const glm::mat3 linear(item.model);
            const float determinant = glm::determinant(linear);
            // Must come before the inverse, which a singular matrix does not have. A scale of (1,
            // 0, 1) gives determinant 0 and is skipped; a uniform 0.001 gives about 1e-9 and
            // passes.
            if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12f) continue;  // scaled to nothing
            // The inverse transpose keeps normals perpendicular to their faces under uneven scale.
            // It does not keep them at unit length.
            item.normal = glm::transpose(glm::inverse(linear));
            // A scale of (-1, 1, 1) has determinant -1; two negative axes cancel out and the
            // winding stays as it was.
            item.mirrored = determinant < 0.0f;
            // The first material stands for the whole mesh; further ones are not read.
            const Material* material = renderer->sharedMaterials.empty() ? nullptr : renderer->sharedMaterials[0].get();
            item.color = material ? material->color : Color{};
            item.shading = ShadingOf(material);
            item.transparent = item.color.a < 0.999f;
            if (item.color.a <= 0.0f) continue;
            meshes.push_back(item);
        } else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(component)) {
            if (sprite->color.a <= 0.0f) continue;
            SpriteItem item;
            item.sprite = &sprite->sprite;
            item.material = sprite->material.get();
            item.model = transform.localToWorldMatrix();
            if (sprite->material) item.color = Multiply(sprite->color, sprite->material->color);
            else item.color = sprite->color;
            // A 200 × 100 picture gives half sizes of 1 and 0.5. Without a usable picture the item
            // keeps its default half size and is still listed.
            if (const Sprite* picture = sprite->sprite.get(); picture && picture->width > 0 && picture->height > 0)
                item.halfSize = Vector2(float(picture->width), float(picture->height)) * (0.5f * kSpriteUnitsPerPixel);
            sprites.push_back(item);
        } else if (auto* system = dynamic_cast<const ParticleSystem*>(component)) {
            if (system->particleCount() == 0) continue;
            particles.push_back(system);
            particleCount += size_t(system->particleCount());
        } else if (auto* shadow = dynamic_cast<const BlobShadow*>(component)) {
            const Vector3 at = transform.position();
            // The lower bound keeps the division for t away from zero. An object below the ground
            // counts as height 0, so its shadow has full size and strength.
            const float fade = std::max(shadow->fadeHeight, 1e-3f);
            const float height = std::max(at.y - shadow->groundHeight, 0.0f);
            if (height >= fade || shadow->radius <= 0.0f || shadow->opacity <= 0.0f) continue;
            // With a fade height of 4 and the object 2 above the ground, t is 0.5: the radius is
            // multiplied by 0.75 and the opacity by 0.25.
            const float t = height / fade;
            // Rising, the shadow shrinks to half its size and fades out.
            shadows.push_back({Vector3(at.x, shadow->groundHeight, at.z), shadow->radius * (1.0f - 0.5f * t),
                               std::min(shadow->opacity, 1.0f) * (1.0f - t) * (1.0f - t)});
        } else if (auto* lamp = dynamic_cast<const Light*>(component)) {
            const Vector3 color =
                Vector3(lamp->color.r, lamp->color.g, lamp->color.b) * std::max(lamp->intensity, 0.0f);
            if (lamp->type == LightType::Directional) {
                // One directional light shades the scene: the brightest (the first among equals).
                if (lamp->intensity > m_sunIntensity) {
                    m_sunIntensity = lamp->intensity;
                    light.hasSun = true;
                    // Negated because the light shines along its forward axis while shading wants
                    // the direction back towards it.
                    light.toSun = -math::Normalized(transform.forward());
                    light.sunColor = color;
                }
            } else if (light.pointCount < int(light.points.size())) {
                light.points[size_t(light.pointCount)] = Vector4(transform.position(), std::max(lamp->range, 0.0f));
                light.pointColors[size_t(light.pointCount)] = color;
                ++light.pointCount;
            }
        } else if (auto* eye = dynamic_cast<Camera*>(component)) {
            // Camera and target are only noted here and joined after the loop, since either may
            // come first on the object. A render texture on an object without an enabled camera
            // has no effect.
            camera = eye;
        } else if (auto* picture = dynamic_cast<RenderTexture*>(component)) {
            target = picture;
        } else if (auto* canvas = dynamic_cast<const Canvas*>(component)) {
            // Only a canvas with no open canvas above it, or before it on the same object, starts
            // an item; a nested one adds its graphics to the outer range and its own sorting order
            // is not read. A disabled canvas never gets here, so an enabled one beneath it can
            // become a root.
            if (!insideCanvas && openedCanvas < 0) {
                openedCanvas = int(canvases.size());
                canvases.push_back({canvas->sortingOrder, order, uint32_t(graphics.size()), 0});
            }
        }
    }
    if (camera) cameras.push_back({camera, target, order});
    const bool inside = insideCanvas || openedCanvas >= 0;
    if (inside) {
        // A second pass, since a canvas may come after the graphics on its own object.
        for (const auto& owned : object.components())
            if (auto* graphic = dynamic_cast<const Graphic*>(owned.get()); graphic && graphic->isActiveAndEnabled())
                graphics.push_back(graphic);
    }
    // Children follow their parent's own graphics, which puts them in front of it.
    for (const Transform* child : transform.children()) Visit(*child, inside);
    if (openedCanvas >= 0) {
        CanvasItem& item = canvases[size_t(openedCanvas)];
        // The range closes only after the children are walked: if the list held 4 graphics at
        // opening and holds 9 now, first is 4 and count is 5.
        item.count = uint32_t(graphics.size()) - item.first;
    }
}

}  // namespace engine::gl
