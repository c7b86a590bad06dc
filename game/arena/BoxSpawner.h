#pragma once
// BoxSpawner: a placeholder in an arena's box container. Set up by the arena, it creates one box group from its
// template on the arena floor, and goes away with the group's last box.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

#include <vector>

class Box;
class Boxes;

class BoxSpawner : public engine::Component {
public:
    /// The box group to create.
    engine::Template templateBoxes;
    /// The group it created.
    engine::Ref<Boxes> boxes;

    /// Creates the group at this point, unturned, under the spawner, and hands its boxes the floor.
    void SpawnBoxes();
    /// Forgets `box`; the spawner's object goes with the last one.
    void TestDestroyBoxSpawner(Box& box);
    const std::vector<engine::Ref<Boxes>>& GetListOfBoxes() const { return m_listBoxes; }
    void SetGround(engine::Ref<engine::Transform> ground) { m_ground = ground; }

private:
    engine::Ref<engine::Transform> m_ground;
    std::vector<engine::Ref<Boxes>> m_listBoxes;
};
