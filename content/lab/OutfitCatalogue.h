#pragma once
// The character model every outfit is worn on, built procedurally: a body, all thirty outfit pieces (one per slot
// and theme, each a ClothData whose renderers sit on the piece or its direct children, hidden until a ClothManager
// shows them) and, for the hero, one weapon per theme in its hands (inactive until PlayerWeapon shows it).
//
//   CharacterModel model = AddCharacterModel(root);
//   root.AddComponent<ClothManager>().CharacterTransform = root.transform();
//   root.AddComponent<PlayerWeapon>().ListWeapons = AddWeapons(model);
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/flow/Constants.h"
#include "game/player/PlayerWeapon.h"

#include <string>
#include <vector>

namespace content {

/// The parts of a built character that other builders hang things on.
struct CharacterModel {
    engine::Ref<engine::Transform> model;
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<engine::Transform> rightHand;
};

/// Height of the top of the character's head above its feet, world units.
inline constexpr float kCharacterHeight = 1.9f;

/// A material called `name` in `color`.
engine::MaterialPtr Paint(const std::string& name, engine::Color color);
/// An object under `parent` drawing `mesh` with `material`, at a local position and Euler angles (degrees).
engine::GameObject& AddMeshPart(const std::string& name, engine::Transform& parent, engine::MeshPtr mesh,
                                engine::MaterialPtr material, engine::Vector3 position,
                                engine::Vector3 euler = engine::Vector3(0.0f));

/// Two eyes on the front of a head of the body's size, as children of `head`.
void AddFace(engine::Transform& head);
/// Builds the body and the thirty pieces under a child "Model" of `root`. Call while building a template.
CharacterModel AddCharacterModel(engine::GameObject& root);
/// Draws the look of the `slot` piece of `theme` on `piece` and its direct children, in the body's units from
/// PieceOrigin(slot): what the character wears and what the lab's strip shows.
void AddPieceLook(engine::GameObject& piece, Constants::ClothType slot, Constants::AnimeType theme);
/// Where a piece of `slot` stands on the body, from the feet.
engine::Vector3 PieceOrigin(Constants::ClothType slot);
/// Adds one piece per slot and theme under `parent`, slot by slot (HEAD, SHIRT, PANT), themes in their order.
void AddOutfitPieces(engine::Transform& parent);
/// One inactive weapon per theme in the hands of `model`: a left and a right object each.
std::vector<Weapon> AddWeapons(const CharacterModel& model);

}  // namespace content
