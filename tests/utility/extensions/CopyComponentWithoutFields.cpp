// Must fail to compile: CopyComponent needs the component's serialised fields declared. Built by the ctest entry
// CopyComponent.WithoutSerializedFieldsDoesNotCompile only, never as part of a target.
#include "utility/extensions/SceneObjectExtensions.h"

class Undeclared : public engine::Component {
public:
    int value = 0;
};

engine::Component& Copy(engine::GameObject& destination, const Undeclared& original) {
    return SceneObjectExtensions::CopyComponent(destination, original);
}
