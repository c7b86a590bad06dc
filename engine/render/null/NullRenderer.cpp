/*
 * Counts each frame it is asked to draw, drawing nothing.
 */
#include "engine/render/null/NullRenderer.h"

namespace engine {

void NullRenderer::Draw(Scene&) { ++m_framesDrawn; }

}  // namespace engine
