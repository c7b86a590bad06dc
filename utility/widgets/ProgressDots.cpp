/*
 * Builds a row of dots by copying a template child, then draws one filled count onto them. Start
 * has to run first, since it makes the dots and clears the count. Each step changes that count and
 * redraws the whole row from it, so a dot's fill follows the count. A step raises OnUpdate last,
 * after any OnComplete.
 */
#include "utility/widgets/ProgressDots.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

#include <string>

void ProgressDots::Dot::Init() {
    gameObject().SetActive(true);
    // The count check keeps GetChild(0) off a childless dot; without an image the dot still tracks
    // isEnable but shows no fill.
    if (transform().childCount() > 0) m_fillImage = transform().GetChild(0).gameObject().GetComponent<engine::Image>();
    if (!m_fillImage) engine::Log::Error("ProgressDots: dot '{0}' has no fill image as its child 0", gameObject().name);
    DisableFillDot();
}

void ProgressDots::Dot::SetColor(const engine::Color& _color) {
    if (m_fillImage) m_fillImage->color = _color;
}

void ProgressDots::Dot::EnableFillDot() {
    isEnable = true;
    if (m_fillImage) m_fillImage->gameObject().SetActive(true);
}

void ProgressDots::Dot::DisableFillDot() {
    isEnable = false;
    if (m_fillImage) m_fillImage->gameObject().SetActive(false);
}

void ProgressDots::Start() {
    engine::Transform* dotTemplate = transform().Find("DotInstanciate");
    m_goDotInstanciate = dotTemplate ? &dotTemplate->gameObject() : nullptr;
    m_listDots.clear();
    m_iCurrentDot = 0;
    m_bIsCompleted = false;
    InitDots();
}

void ProgressDots::InitDots() {
    engine::GameObject* dotTemplate = m_goDotInstanciate.get();
    if (!dotTemplate || !dotTemplate->sourceTemplate().valid()) {
        engine::Log::Error("ProgressDots: '{0}' has no child 'DotInstanciate' built from a template",
                           gameObject().name);
        return;
    }
    for (int32_t i = 0; i < numberDot; ++i) {
        engine::GameObject& copy = *engine::Instantiate(*dotTemplate, &transform());  // built from a template
        copy.name = "dot_" + std::to_string(i);
        Dot& dot = copy.AddComponent<Dot>();
        dot.Init();
        dot.SetColor(dotColor);
        m_listDots.emplace_back(dot);
    }
    // Destroyed only after the loop, because every copy is made from it; with numberDot 0 the row
    // simply stays empty.
    engine::Destroy(*dotTemplate);
}

void ProgressDots::NextStep() {
    const auto count = static_cast<int32_t>(m_listDots.size());
    // A full row keeps its count yet still redraws and raises OnUpdate. With 3 dots, counts going
    // 2, 3, 2, 3 raise OnComplete only at the first 3, since PreviousStep leaves the flag set.
    if (m_iCurrentDot < count) {
        ++m_iCurrentDot;
        // Raised before the last dot is drawn filled: listeners see the count, not the picture.
        if (m_iCurrentDot == count && !m_bIsCompleted) {
            OnComplete.Raise();
            m_bIsCompleted = true;
        }
    }
    UpdateDots();
}

void ProgressDots::PreviousStep() {
    if (m_iCurrentDot > 0) --m_iCurrentDot;
    UpdateDots();
}

void ProgressDots::Reset() {
    m_iCurrentDot = 0;
    m_bIsCompleted = false;
    for (const engine::Ref<Dot>& dot : m_listDots)
        if (dot) dot->DisableFillDot();
}

void ProgressDots::UpdateDots() {
    for (size_t i = 0; i < m_listDots.size(); ++i) {
        Dot* dot = m_listDots[i].get();
        if (!dot) continue;
        // With a count of 2 in a row of 3, indexes 0 and 1 are filled and index 2 is emptied.
        if (int32_t(i + 1) <= m_iCurrentDot) {
            dot->EnableFillDot();
        } else {
            dot->DisableFillDot();
        }
    }
    OnUpdate.Raise();
}
