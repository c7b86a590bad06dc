/*
 * Fades a light's colour, intensity and range through looping lists, with one set of templates
 * serving all three. Awake finds the light, Start validates each list and loads the first pair of
 * entries, and Update then blends each enabled pair and moves on when its time runs out. A cycle
 * that fails validation has its modify flag cleared, which is what keeps Update away from it.
 */
#include "utility/diagnostics/LightParameter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

// The three cycles run the same scheme on different members; a Cycle names one of them.
template <class T>
struct LightParameter::Cycle {
    // References into the component, so a Cycle can be built on the spot and passed by value while
    // its writes still reach the members.
    bool& modify;
    std::vector<T>& list;
    float& time;
    float& count;
    T& a;
    T& b;
    int& index;
};

// The order must match the fields of Cycle; a swap between members of the same type would still
// compile.
LightParameter::Cycle<engine::Color> LightParameter::ColorCycle() {
    return {modifyColor, colors, timeColor, countTimeColor, colorA, colorB, colorIndex};
}
LightParameter::Cycle<float> LightParameter::IntensityCycle() {
    return {modifyIntensity, intensities, timeIntensity, countTimeIntensity, intensityA, intensityB, intensityIndex};
}
LightParameter::Cycle<float> LightParameter::RangeCycle() {
    return {modifyRange, ranges, timeRange, countTimeRange, rangeA, rangeB, rangeIndex};
}

void LightParameter::Awake() {
    if (!lightComponent) lightComponent = gameObject().GetComponent<engine::Light>();
}

// Index holds the entry of B, so the old B becomes the new A. With three entries the pairs run
// 0-1, 1-2, 2-0. The list must not be empty, because of the modulo.
template <class T>
void LightParameter::Step(Cycle<T>& cycle) {
    const int next = (cycle.index + 1) % static_cast<int>(cycle.list.size());
    cycle.a = cycle.list[size_t(cycle.index)];
    cycle.b = cycle.list[size_t(next)];
    cycle.index = next;
}

template <class T, class Set>
void LightParameter::StartCycle(Cycle<T> cycle, const T& current, Set setLight, const char* one, const char* none) {
    if (!cycle.modify) return;
    cycle.index = 0;
    cycle.count = cycle.time;
    const std::string lamp = "Lampe (" + gameObject().name;
    if (selectedIsFirst) {
        // The light's own value joins the list, so a single entry is enough to fade between the two.
        if (cycle.list.empty()) {
            engine::Log::Error("{0}{1}", lamp, one);
            cycle.modify = false;
            return;
        }
        // This grows the component's own list, so the starting value comes round again on every
        // loop.
        cycle.list.insert(cycle.list.begin(), current);
    } else {
        if (cycle.list.size() < 2) {
            engine::Log::Error("{0}{1}", lamp, cycle.list.empty() ? none : one);
            cycle.modify = false;
            return;
        }
        // The light shows the first entry at once, matching the A end of the first fade.
        setLight(cycle.list.front());
    }
    Step(cycle);
}

// With time 1 and count 0.25 the result is three quarters of the way to B. The value is taken
// before the count changes, so the call that steps still returns the end of the old pair.
template <class T>
T LightParameter::Fade(Cycle<T>& cycle) {
    // From A at the start of the fade (count = time) to B at its end (count = 0).
    const T value = engine::math::Lerp(cycle.b, cycle.a, cycle.count / cycle.time);
    if (cycle.count > 0.0f) {
        cycle.count -= engine::Time::deltaTime;
    } else {
        Step(cycle);
        cycle.count = cycle.time;
    }
    return value;
}

void LightParameter::Start() {
    if (!lightComponent) {
        engine::Log::Error("Lampe ({0}) : aucune lumière sur l'objet", gameObject().name);
        // With the flags off, a light assigned later is not driven from pairs that were never
        // loaded.
        modifyColor = modifyIntensity = modifyRange = false;
        return;
    }
    engine::Light& light = *lightComponent;
    StartCycle(
        ColorCycle(), light.color, [&light](const engine::Color& c) { light.color = c; },
        ") : Une seule couleur est sélectionnée", ") : Aucune couleur sélectionnée");
    StartCycle(
        IntensityCycle(), light.intensity, [&light](float v) { light.intensity = v; },
        ") : Une seule intensité est sélectionnée", ") : Aucune intensité sélectionnée");
    StartCycle(
        RangeCycle(), light.range, [&light](float v) { light.range = v; }, ") : Une seule range est sélectionnée",
        ") : Aucune range sélectionnée");
}

void LightParameter::Update() {
    engine::Light* light = lightComponent.get();
    if (!light) return;
    if (modifyColor) {
        Cycle<engine::Color> cycle = ColorCycle();
        light->color = Fade(cycle);
    }
    if (modifyIntensity) {
        Cycle<float> cycle = IntensityCycle();
        light->intensity = Fade(cycle);
    }
    if (modifyRange) {
        Cycle<float> cycle = RangeCycle();
        light->range = Fade(cycle);
    }
}
