#pragma once
// ProgressDots: a row of `numberDot` dots filled one by one. Made when it starts from its direct child
// "DotInstanciate" (a template object whose child 0 is the fill image), which is destroyed once the dots exist.
// OnComplete is raised once when the last dot is reached (before it is shown filled); Reset() re-arms it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <vector>

class ProgressDots : public engine::Component {
public:
    /// One dot: its fill image (child 0) shown or hidden.
    class Dot : public engine::Component {
    public:
        /// The fill is shown.
        bool isEnable = false;

        /// Activates the dot, finds the fill image of its child 0 and hides it.
        void Init();
        /// Tints the fill image.
        void SetColor(const engine::Color& _color);
        void EnableFillDot();
        void DisableFillDot();

    private:
        engine::Ref<engine::Image> m_fillImage;
    };

    /// Raised after each NextStep and PreviousStep.
    engine::Event<> OnUpdate;
    /// Raised once when the filled count reaches the number of dots.
    engine::Event<> OnComplete;
    /// How many dots to make (setting). [Limit: >= 0]
    int32_t numberDot = 0;
    /// Fill colour of the dots (setting).
    engine::Color dotColor;

    /// Fills one more dot, if any is left (OnComplete on reaching the last), then shows the dots and raises OnUpdate.
    void NextStep();
    /// Empties the last filled dot, if any, then shows the dots and raises OnUpdate; OnComplete stays spent.
    void PreviousStep();
    /// Empties every dot and re-arms OnComplete, without OnUpdate.
    void Reset();

    /// Number of filled dots, 0 to the number of dots.
    int32_t currentDot() const { return m_iCurrentDot; }
    /// The dots in creation order ("dot_0", "dot_1", ...).
    const std::vector<engine::Ref<Dot>>& dots() const { return m_listDots; }

    /// Makes the dots from the template.
    void Start() override;

private:
    void InitDots();
    void UpdateDots();

    engine::Ref<engine::GameObject> m_goDotInstanciate;
    std::vector<engine::Ref<Dot>> m_listDots;
    int32_t m_iCurrentDot = 0;
    bool m_bIsCompleted = false;
};
