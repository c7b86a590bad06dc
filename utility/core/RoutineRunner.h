#pragma once
// RoutineRunner: a hidden scene object ("Coroutine Manager") that runs the timed routines which must not stop with
// the component that started them. Made on first use, gone with the scene; the next use makes a new one.
//
//   m_coMove = RoutineRunner::Instance().StartRoutine(Move(target));
//   RoutineRunner::StopOne(m_coMove);

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace PlovanLibrary::Core {

class RoutineRunner : public engine::Component {
public:
    /// The runner of the current scene, created (hidden, named "Coroutine Manager") when there is none.
    static RoutineRunner& Instance();
    /// Stops one routine started on the runner; nothing when it has ended or no runner exists.
    static void StopOne(engine::RoutineHandle routine);
    /// Stops every routine started on the runner; nothing when no runner exists.
    static void StopAll();

    /// Stores itself as the runner.
    void Awake() override;

private:
    static inline engine::Ref<RoutineRunner> _instance;
};

}  // namespace PlovanLibrary::Core
