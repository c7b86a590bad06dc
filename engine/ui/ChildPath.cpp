/*
 * Follows child indices down a hierarchy one level at a time, with Describe used only to build the
 * error text.
 */
#include "engine/ui/ChildPath.h"

#include "engine/core/Log.h"

#include <string>

namespace engine {
namespace {

std::string Describe(std::span<const int> path) {
    std::string text;
    for (int index : path) {
        if (!text.empty()) text += " / ";
        text += std::to_string(index);
    }
    return text;
}

}  // namespace

Transform* ChildAt(Transform& from, std::span<const int> path) {
    Transform* at = &from;
    for (int index : path) {
        // Checked against the current node before GetChild: on a node with two children, path {2,
        // 1} fails at the 2.
        if (index < 0 || index >= at->childCount()) {
            Log::Error("UI: '{0}' has no child at {1}", from.gameObject().name, Describe(path));
            return nullptr;
        }
        at = &at->GetChild(index);
    }
    return at;
}

}  // namespace engine
