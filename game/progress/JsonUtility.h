#pragma once
// JsonUtility: the JSON text of a data asset's serialised fields (those it lists with HERO_SERIALIZED_FIELDS), and
// the way back over an existing object. Each field is written under its name, in the order listed:
//
//   struct Tuning { int lives = 3; float speed = 2.5f; HERO_SERIALIZED_FIELDS(Tuning, lives, speed) };
//   JsonUtility::ToJson(tuning)                       -> {"lives":3,"speed":2.5}
//   JsonUtility::FromJsonOverwrite(R"({"lives":5})", tuning)   // speed keeps its value
//
// Field types: bool, integers, floating point, std::string, enumerations (as their number), std::vector of these,
// and types with their own serialised fields (as nested objects). A field missing from the text keeps its value;
// names the type does not list are ignored. Reading is all or nothing: text that does not parse, is not an
// object, or holds a value that does not fit its field (wrong type, out of range) changes nothing.

#include "engine/core/SerializedFields.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class JsonUtility {
public:
    using Json = nlohmann::ordered_json;

    /// The compact JSON text of `asset`'s serialised fields; nullopt (and `error` says why) when a string field
    /// is not valid UTF-8.
    template <engine::HasSerializedFields T>
    static std::optional<std::string> ToJson(const T& asset, std::string* error = nullptr) {
        try {
            return ToValue(asset).dump(-1, ' ', false, Json::error_handler_t::strict);
        } catch (const Json::type_error& e) {  // the only failure of dump: a string that is not UTF-8
            if (error) *error = std::string("a string field is not valid UTF-8 (") + e.what() + ")";
            return std::nullopt;
        }
    }

    /// Overwrites the fields of `asset` present in `text`; false (and `error` says why) with nothing changed when
    /// the text is not a JSON object whose values fit their fields.
    template <engine::HasSerializedFields T>
    static bool FromJsonOverwrite(std::string_view text, T& asset, std::string* error = nullptr) {
        Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        std::string why;
        if (json.is_discarded()) why = "the text is not valid JSON";
        else if (!json.is_object()) why = "the text is not a JSON object";
        else if (Read(json, asset, why, /*apply=*/false)) return Read(json, asset, why, /*apply=*/true);
        if (error) *error = std::move(why);
        return false;
    }

    /// The JSON value of one field value (objects for types with serialised fields).
    template <class V>
    static Json ToValue(const V& value);

private:
    template <class V>
    struct IsVector : std::false_type {};
    template <class E, class A>
    struct IsVector<std::vector<E, A>> : std::true_type {};

    // Reads `json` into `out`. With apply false it only checks, working on copies, so a failure part-way through
    // leaves `out` as it was; the applying pass then cannot fail.
    template <class V>
    static bool Read(const Json& json, V& out, std::string& error, bool apply);

    template <class I>
    static bool ReadInteger(const Json& json, I& out, std::string& error);
};

template <class V>
JsonUtility::Json JsonUtility::ToValue(const V& value) {
    if constexpr (engine::HasSerializedFields<V>) {
        Json object = Json::object();
        V::VisitSerializedFields(
            [&](std::string_view name, auto member) { object[std::string(name)] = ToValue(value.*member); });
        return object;
    } else if constexpr (std::is_same_v<V, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<V>) {
        return Json(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_integral_v<V>) {
        return Json(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        // The shortest text that reads back as the same value, so 0.1f is written 0.1, not 0.10000000149011612.
        // NaN and infinities have no JSON form and are written null.
        if (!std::isfinite(value)) return Json(nullptr);
        char buffer[64];
        auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
        double shortest = 0.0;
        std::from_chars(buffer, printed.ptr, shortest);
        return Json(shortest);
    } else if constexpr (std::is_same_v<V, std::string>) {
        return Json(value);
    } else if constexpr (IsVector<V>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToValue(element));
        return array;
    } else {
        static_assert(sizeof(V) == 0,
                      "JsonUtility: a serialised field must be bool, an integer, floating point, std::string, an "
                      "enumeration, a std::vector of these, or a type with HERO_SERIALIZED_FIELDS");
    }
}

template <class I>
bool JsonUtility::ReadInteger(const Json& json, I& out, std::string& error) {
    if (!json.is_number_integer()) {
        error = std::string("expected an integer, found ") + json.type_name();
        return false;
    }
    bool fits = false;
    if (json.is_number_unsigned()) {
        const auto value = json.get<uint64_t>();
        fits = value <= static_cast<uint64_t>(std::numeric_limits<I>::max());
        if (fits) out = static_cast<I>(value);
    } else {
        const auto value = json.get<int64_t>();
        if constexpr (std::is_signed_v<I>)
            fits = value >= int64_t{std::numeric_limits<I>::min()} && value <= int64_t{std::numeric_limits<I>::max()};
        else fits = value >= 0 && static_cast<uint64_t>(value) <= uint64_t{std::numeric_limits<I>::max()};
        if (fits) out = static_cast<I>(value);
    }
    if (!fits) error = "the integer " + json.dump() + " is out of range";
    return fits;
}

template <class V>
bool JsonUtility::Read(const Json& json, V& out, std::string& error, bool apply) {
    if constexpr (engine::HasSerializedFields<V>) {
        if (!json.is_object()) {
            error = std::string("expected an object, found ") + json.type_name();
            return false;
        }
        bool ok = true;
        V::VisitSerializedFields([&](std::string_view name, auto member) {
            if (!ok) return;
            auto found = json.find(std::string(name));
            if (found == json.end()) return;  // absent: the field keeps its value
            if (apply) {
                Read(*found, out.*member, error, true);
                return;
            }
            auto copy = out.*member;
            if (!Read(*found, copy, error, false)) {
                error = "field \"" + std::string(name) + "\": " + error;
                ok = false;
            }
        });
        return ok;
    } else if constexpr (std::is_same_v<V, bool>) {
        if (!json.is_boolean()) {
            error = std::string("expected a boolean, found ") + json.type_name();
            return false;
        }
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<V>) {
        std::underlying_type_t<V> number{};
        if (!ReadInteger(json, number, error)) return false;
        out = static_cast<V>(number);
        return true;
    } else if constexpr (std::is_integral_v<V>) {
        return ReadInteger(json, out, error);
    } else if constexpr (std::is_floating_point_v<V>) {
        if (json.is_null()) {  // how a NaN or an infinity was written
            out = std::numeric_limits<V>::quiet_NaN();
            return true;
        }
        if (!json.is_number()) {
            error = std::string("expected a number, found ") + json.type_name();
            return false;
        }
        const auto value = json.get<double>();
        // A double beyond the field's range does not convert (undefined behaviour), so it is refused.
        if (std::isfinite(value) && std::fabs(value) > double{std::numeric_limits<V>::max()}) {
            error = "the number " + json.dump() + " is out of range";
            return false;
        }
        out = static_cast<V>(value);
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!json.is_string()) {
            error = std::string("expected a string, found ") + json.type_name();
            return false;
        }
        out = json.get<std::string>();
        return true;
    } else if constexpr (IsVector<V>::value) {
        if (!json.is_array()) {
            error = std::string("expected an array, found ") + json.type_name();
            return false;
        }
        V elements;
        elements.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            typename V::value_type element{};
            if (!Read(json[i], element, error, apply)) {
                error = "element " + std::to_string(i) + ": " + error;
                return false;
            }
            elements.push_back(std::move(element));
        }
        out = std::move(elements);
        return true;
    } else {
        static_assert(sizeof(V) == 0, "JsonUtility: unsupported serialised field type (see ToValue)");
    }
}
