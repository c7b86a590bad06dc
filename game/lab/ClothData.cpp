#include "game/lab/ClothData.h"

#include "engine/core/GameObject.h"

std::string ClothData::MakeId(Constants::ClothType cloth, Constants::AnimeType anime) {
    return Constants::ToString(cloth) + "_" + Constants::ToString(anime);
}

void ClothData::InitCloth() {
    idCloth = MakeId(ClothType, AnimeType);
    DetectAndActiveRenderer(false);
}

namespace {

void SetRenderers(const engine::GameObject& object, bool active) {
    if (auto* skinned = object.GetComponent<engine::SkinnedMeshRenderer>()) skinned->SetEnabled(active);
    if (auto* mesh = object.GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(active);
}

}  // namespace

void ClothData::DetectAndActiveRenderer(bool _active) {
    const engine::GameObject& piece = gameObject();
    if (auto* skinned = piece.GetComponent<engine::SkinnedMeshRenderer>()) _skinnedMeshRenderer = skinned;
    if (auto* mesh = piece.GetComponent<engine::MeshRenderer>()) _meshRenderer = mesh;
    SetRenderers(piece, _active);
    // Only the direct children: a piece's meshes are built flat under it, and deeper objects may belong to
    // something else carried by the piece.
    for (const engine::Transform* child : piece.transform().children()) SetRenderers(child->gameObject(), _active);
}
