#pragma once
// LightParameter: makes the light on its object cycle through lists of colours, intensities and ranges, each on
// its own clock: it fades from each entry to the next over the set time and loops. With `selectedIsFirst` the
// light's own value at start joins the front of the list. A list too short to cycle is reported and left alone.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

#include <string>
#include <vector>

class LightParameter : public engine::Component {
public:
    // Settings.
    bool selectedIsFirst = false;
    bool modifyColor = false;
    std::vector<engine::Color> colors;
    /// Seconds from one colour to the next. [Limit: > 0]
    float timeColor = 1.0f;
    bool modifyIntensity = false;
    std::vector<float> intensities;
    /// Seconds from one intensity to the next. [Limit: > 0]
    float timeIntensity = 1.0f;
    bool modifyRange = false;
    std::vector<float> ranges;
    /// Seconds from one range to the next. [Limit: > 0]
    float timeRange = 1.0f;

    // State of the three cycles: time left in the current fade, its two ends (from A to B) and the entry of B.
    float countTimeColor = 0.0f;
    float countTimeIntensity = 0.0f;
    float countTimeRange = 0.0f;
    engine::Color colorA;
    engine::Color colorB;
    float intensityA = 0.0f;
    float intensityB = 0.0f;
    float rangeA = 0.0f;
    float rangeB = 0.0f;
    int colorIndex = 0;
    int intensityIndex = 0;
    int rangeIndex = 0;
    /// The light on the same object, found when it wakes if not set.
    engine::Ref<engine::Light> lightComponent;

    void Awake() override;
    /// Checks the lists and takes the first step of each cycle.
    void Start() override;
    /// Fades each cycling property and steps to the next entry when its time is up.
    void Update() override;

private:
    template <class T>
    struct Cycle;
    template <class T, class Set>
    void StartCycle(Cycle<T> cycle, const T& current, Set setLight, const char* one, const char* none);
    template <class T>
    static void Step(Cycle<T>& cycle);
    template <class T>
    static T Fade(Cycle<T>& cycle);
    Cycle<engine::Color> ColorCycle();
    Cycle<float> IntensityCycle();
    Cycle<float> RangeCycle();
};
