#include "content/ui/ReferenceFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace content::ui {

void ReferenceFrame::Fit() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
    if (!parent) return;
    const engine::Vector2 area = parent->size();
    if (area.x <= 0.0f || area.y <= 0.0f || area == m_fitted) return;
    // The side that runs out first sets the scale; the frame then spans the whole area in reference pixels.
    m_scale = std::min(area.x / referenceSize.x, area.y / referenceSize.y);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(area / m_scale);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    transform().SetLocalScale(engine::Vector3(m_scale, m_scale, 1.0f));
    m_fitted = area;
}

}  // namespace content::ui
