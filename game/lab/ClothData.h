#pragma once
// ClothData: the marker on one outfit piece of a character (one slot, one theme). A piece's object stays active;
// whether it is worn is only the enabled flag of its renderers, on the piece's object and its direct children.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/flow/Constants.h"

#include <string>

class ClothData : public engine::Component {
public:
    /// Slot of the piece (a scene setting).
    Constants::ClothType ClothType = Constants::ClothType::HEAD;
    /// Theme of the piece (a scene setting).
    Constants::AnimeType AnimeType = Constants::AnimeType::EMPTY;
    /// "<slot>_<theme>" ("HEAD_DRAGONBALL"), built on creation; also the piece's stored key.
    std::string idCloth;
    /// The piece object's own renderers, kept once looked up; empty when it has none.
    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    engine::Ref<engine::MeshRenderer> _meshRenderer;

    /// Builds the identifier and hides the piece.
    void Awake() override { InitCloth(); }

    void InitCloth();
    void EnableCloth() { DetectAndActiveRenderer(true); }
    void DisableCloth() { DetectAndActiveRenderer(false); }
    /// Switches the renderers of the piece's object and of its direct children (not deeper) on or off.
    void DetectAndActiveRenderer(bool _active);

    /// The identifier of the piece of slot `cloth` and theme `anime`: the two member names joined by "_".
    static std::string MakeId(Constants::ClothType cloth, Constants::AnimeType anime);
};
