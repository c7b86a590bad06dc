#pragma once
// Editor decorations: they tell the scene editor to hide a setting depending on another setting's value (a
// bool, whether a reference is set, an enumeration's value). They carry data only and do nothing at run time.
//
//   static inline const HideIf_Utilities::HideIfAttribute kTimeColorHidden{"modifyColor", false};

#include <string>
#include <utility>
#include <vector>

namespace HideIf_Utilities {

enum class HideIf { Equal = 0, NotEqual = 1 };

/// Base of the decorations; `order` is the drawing order among a field's decorations.
struct HidingAttribute {
    int order = 0;
    virtual ~HidingAttribute() = default;
};

/// Hide the field while the bool setting `variable` equals `state`.
struct HideIfAttribute : HidingAttribute {
    std::string variable;
    bool state;
    HideIfAttribute(std::string variable, bool state, int order = 0) : variable(std::move(variable)), state(state) {
        this->order = order;
    }
};

/// Hide the field while the reference setting `variable` is not set.
struct HideIfNullAttribute : HidingAttribute {
    std::string variable;
    explicit HideIfNullAttribute(std::string variable, int order = 0) : variable(std::move(variable)) {
        this->order = order;
    }
};

/// Hide the field while the reference setting `variable` is set.
struct HideIfNotNullAttribute : HidingAttribute {
    std::string variable;
    explicit HideIfNotNullAttribute(std::string variable, int order = 0) : variable(std::move(variable)) {
        this->order = order;
    }
};

/// Hide the field while the enumeration setting `variable` is (Equal) or is not (NotEqual) one of `states`.
struct HideIfEnumValueAttribute : HidingAttribute {
    std::string variable;
    std::vector<int> states;
    bool hideIfEqual;
    HideIfEnumValueAttribute(std::string variable, HideIf hideIf, std::vector<int> states)
        : variable(std::move(variable)), states(std::move(states)), hideIfEqual(hideIf == HideIf::Equal) {
        order = -1;
    }
};

}  // namespace HideIf_Utilities
