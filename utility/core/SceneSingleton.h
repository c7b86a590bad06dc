#pragma once
// SceneSingleton<T>: the base of a manager that the whole scene reaches through T::Instance(). The instance
// registers itself when the scene creates it; there is no guard against a second one (the later one wins), and it
// is not kept across scene loads, so a reloaded scene registers its own managers.
//
//   class LevelManager : public PlovanLibrary::Core::SceneSingleton<LevelManager> { ... };
//   LevelManager::Instance()->BuildLevel();

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <typeinfo>

namespace PlovanLibrary::Core {

template <class T>
class SceneSingleton : public engine::Component {
public:
    /// The registered T; empty (after logging "<type> is NULL" as an error) when none exists or it was destroyed.
    static engine::Ref<T> Instance() {
        if (!_instance) engine::Log::Error("{0} is NULL", engine::TypeName(typeid(T)));
        return _instance;
    }

    /// Registers this object as the instance, then calls Init. A class that overrides it calls this one first.
    void Awake() override {
        _instance = engine::Ref<T>(dynamic_cast<T*>(this));
        Init();
    }

protected:
    /// Set-up of the deriving class, run right after registration (other singletons may not be registered yet).
    virtual void Init() {}

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace PlovanLibrary::Core
