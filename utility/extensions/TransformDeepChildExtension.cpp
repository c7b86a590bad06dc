/*
 * Searches a transform's hierarchy by object name in two orders: one function walks level by level
 * with a queue, the other recurses through each child's subtree before turning to the next
 * sibling.
 */
#include "utility/extensions/TransformDeepChildExtension.h"

#include "engine/core/GameObject.h"

#include <deque>

namespace TransformDeepChildExtension {

engine::Transform* FindDeepChildBreadth(engine::Transform& aParent, std::string_view aName) {
    std::deque<engine::Transform*> queue{&aParent};
    while (!queue.empty()) {
        engine::Transform* c = queue.front();
        queue.pop_front();
        // The name is tested on leaving the queue, so aParent, queued first, can match too.
        if (c->gameObject().name == aName) return c;
        for (engine::Transform* child : c->children()) queue.push_back(child);
    }
    return nullptr;
}

engine::Transform* FindDeepChildDepth(engine::Transform& aParent, std::string_view aName) {
    for (engine::Transform* child : aParent.children()) {
        if (child->gameObject().name == aName) return child;
        if (engine::Transform* found = FindDeepChildDepth(*child, aName)) return found;
    }
    return nullptr;
}

}  // namespace TransformDeepChildExtension
