#pragma once
// Serialised fields: a type names, once, the fields that make up its saved or copied state. Tools walk that list
// by name and member pointer (copying a component, writing a data asset), which C++ cannot find by itself.
//
//   class Mob : public engine::Component {
//   public:
//       float speed = 3.0f;
//       int level = 1;                    // not listed: left alone by copies and saves
//   private:
//       float m_fLife = 100.0f;
//       HERO_SERIALIZED_FIELDS(Mob, speed, m_fLife)   // last in the class: what follows it is private
//   };
//
//   Mob::VisitSerializedFields([&](std::string_view name, auto member) { copy.*member = original.*member; });
//
// The visitor is called once per field, in the order listed, with the field's name as written and a member
// pointer (`float Mob::*` above), so private fields are reachable without opening them to everyone. The list
// belongs to the type that declares it: a derived class is not "serialised" until it declares its own list (it
// may name the accessible fields of its bases there).

#include <string_view>
#include <type_traits>

namespace engine {

// clang-format off: clang-format 14 cannot lay out a requires clause
/// True for a type that declared its serialised fields itself with HERO_SERIALIZED_FIELDS.
template <class T>
concept HasSerializedFields = requires {
    typename T::HeroSerializedFieldsOwner;
}
&&std::is_same_v<typename T::HeroSerializedFieldsOwner, std::remove_cv_t<T>>;
// clang-format on

}  // namespace engine

// Declares the serialised fields of `Type` (the enclosing class) and defines
// `static void VisitSerializedFields(visitor)`, which calls visitor(std::string_view name, member pointer) for each
// field in order. Opens a public section and closes with a private one: put it last.
#define HERO_SERIALIZED_FIELDS(Type, ...)                            \
public:                                                              \
    using HeroSerializedFieldsOwner = Type;                          \
    template <class Visitor>                                         \
    static constexpr void VisitSerializedFields(Visitor&& visitor) { \
        (void)visitor;                                               \
        HERO_SF_FOR_EACH(HERO_SF_VISIT_ONE, Type, __VA_ARGS__)       \
    }                                                                \
                                                                     \
private:

// The machinery below repeats a macro over a variadic list (64 fields at least) with __VA_OPT__ recursion:
// each rescan by HERO_SF_EXPAND lets HERO_SF_FOR_EACH_AGAIN expand one more step.
#define HERO_SF_VISIT_ONE(Type, field) visitor(std::string_view(#field), &Type::field);
#define HERO_SF_PARENS ()
#define HERO_SF_EXPAND(...) HERO_SF_EXPAND3(HERO_SF_EXPAND3(HERO_SF_EXPAND3(HERO_SF_EXPAND3(__VA_ARGS__))))
#define HERO_SF_EXPAND3(...) HERO_SF_EXPAND2(HERO_SF_EXPAND2(HERO_SF_EXPAND2(HERO_SF_EXPAND2(__VA_ARGS__))))
#define HERO_SF_EXPAND2(...) HERO_SF_EXPAND1(HERO_SF_EXPAND1(HERO_SF_EXPAND1(HERO_SF_EXPAND1(__VA_ARGS__))))
#define HERO_SF_EXPAND1(...) __VA_ARGS__
#define HERO_SF_FOR_EACH(macro, Type, ...) __VA_OPT__(HERO_SF_EXPAND(HERO_SF_FOR_EACH_HELPER(macro, Type, __VA_ARGS__)))
#define HERO_SF_FOR_EACH_HELPER(macro, Type, field, ...) \
    macro(Type, field) __VA_OPT__(HERO_SF_FOR_EACH_AGAIN HERO_SF_PARENS(macro, Type, __VA_ARGS__))
#define HERO_SF_FOR_EACH_AGAIN() HERO_SF_FOR_EACH_HELPER
