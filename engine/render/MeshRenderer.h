#pragma once
// MeshRenderer: draws its mesh with its materials where its object stands.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

}  // namespace engine
