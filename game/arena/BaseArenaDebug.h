#pragma once
// BaseArenaDebug: settings of the editor's drawing of a floor's reach (a red wire sphere); no effect in play.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

class BaseArenaDebug : public engine::Component {
public:
    float scale = 1.0f;
    engine::Ref<engine::Renderer> rend;
};
