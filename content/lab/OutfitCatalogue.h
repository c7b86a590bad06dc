#pragma once
// The character model every outfit is worn on, built procedurally: a body, all thirty outfit pieces (one per slot
// and theme, each a ClothData whose renderers sit on the piece or its direct children, hidden until a ClothManager
// shows them) and, for the hero, one weapon per theme in its hands (inactive until PlayerWeapon shows it).
//
//   CharacterModel model = AddCharacterModel(root);
//   root.AddComponent<ClothManager>().CharacterTransform = root.transform();
//   root.AddComponent<PlayerWeapon>().ListWeapons = AddWeapons(model);
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/flow/Constants.h"
#include "game/player/PlayerWeapon.h"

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

/// Builds the body and the thirty pieces under a child "Model" of `root`. Call while building a template.
CharacterModel AddCharacterModel(engine::GameObject& root);
/// Adds one piece per slot and theme under `parent`, slot by slot (HEAD, SHIRT, PANT), themes in their order.
void AddOutfitPieces(engine::Transform& parent);
/// One inactive weapon per theme in the hands of `model`: a left and a right object each.
std::vector<Weapon> AddWeapons(const CharacterModel& model);

}  // namespace content
