#pragma once
// TransformExtensions: set one axis of a transform's position, rotation or scale, keeping the other two as they
// read now; reset a transform; follow a path of child indices.
//
//   TransformExtensions::setPosLocX(strip, 0.0f);
//   engine::Transform& label = TransformExtensions::GetChild(panel, {0, 2});

#include "engine/core/Transform.h"

#include <initializer_list>
#include <span>

namespace TransformExtensions {

/// World position x, y or z (world units).
void setPosX(engine::Transform& trans, float x);
void setPosY(engine::Transform& trans, float y);
void setPosZ(engine::Transform& trans, float z);
/// Local position x, y or z (world units, parent's space).
void setPosLocX(engine::Transform& trans, float x);
void setPosLocY(engine::Transform& trans, float y);
void setPosLocZ(engine::Transform& trans, float z);
/// World Euler angle about x, y or z (degrees).
void setRotX(engine::Transform& trans, float x);
void setRotY(engine::Transform& trans, float y);
void setRotZ(engine::Transform& trans, float z);
/// Local Euler angle about x, y or z (degrees).
void setRotLocX(engine::Transform& trans, float x);
void setRotLocY(engine::Transform& trans, float y);
void setRotLocZ(engine::Transform& trans, float z);
/// Local scale x, y or z.
void setScaleX(engine::Transform& trans, float x);
void setScaleY(engine::Transform& trans, float y);
void setScaleZ(engine::Transform& trans, float z);

/// World position to the origin, local rotation to identity, local scale to one.
void ResetTransformation(engine::Transform& trans);

/// The transform reached by taking child childrenIndex[0] of `trans`, then child childrenIndex[1] of that, and so
/// on; `trans` itself for an empty path. [Limit: each index within its transform's children]
engine::Transform& GetChild(engine::Transform& trans, std::span<const int> childrenIndex);
engine::Transform& GetChild(engine::Transform& trans, std::initializer_list<int> childrenIndex);

}  // namespace TransformExtensions
