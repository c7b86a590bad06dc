/*
 * SpawnBoxes creates the group and subscribes to each box's break event, which leads back to
 * TestDestroyBoxSpawner as boxes go. SetGround has to come before SpawnBoxes, because the floor is
 * handed to the boxes there and an empty one is ignored.
 */
#include "game/arena/BoxSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/arena/Box.h"
#include "game/arena/Boxes.h"

#include <algorithm>

void BoxSpawner::SpawnBoxes() {
    if (!templateBoxes) {
        engine::Log::Error("BoxSpawner {0}: no box group template", gameObject().name);
        return;
    }
    engine::GameObject& group = engine::Instantiate(templateBoxes, transform().position(), engine::math::Identity());
    group.transform().SetParent(&transform(), true);
    boxes = group.GetComponent<Boxes>();
    if (!boxes) {
        engine::Log::Error("BoxSpawner {0}: the box group has no Boxes", gameObject().name);
        return;
    }
    m_listBoxes.push_back(boxes);
    for (const engine::Ref<Box>& box : boxes->listBoxes) {
        if (!box) continue;
        box->onDestroyBox.Add(this, &BoxSpawner::TestDestroyBoxSpawner);
        box->SetGroundCollision(m_ground);
    }
}

void BoxSpawner::TestDestroyBoxSpawner(Box& box) {
    if (!boxes) return;
    std::erase_if(boxes->listBoxes, [&](const engine::Ref<Box>& b) { return b.get() == &box; });
    // With three boxes in the list, the third break empties it and the spawner's object goes,
    // taking the group parented under it.
    if (boxes->listBoxes.empty()) engine::Destroy(gameObject());
}
