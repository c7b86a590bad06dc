#pragma once
// The outcome of an operation that can fail for a reason worth telling the player or the developer: a file that
// cannot be read, a window that cannot open, a shader that does not compile. Failures carry one line of text that
// names what went wrong (the file, the option, the shader); success carries nothing.
//
//     engine::Status SaveThing(const Path& file) {
//         if (!Write(file)) return engine::Status::Failure(fmt::format("cannot write {}", file.string()));
//         return engine::Status::Ok();
//     }
//     if (engine::Status status = SaveThing(file); !status) Log::Error(status.Message());
//
// Result<T> is the same with a value on success:
//
//     engine::Result<Picture> picture = ReadPicture(file);
//     if (!picture) return picture.Error();
//     Use(*picture);

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Assert.h"

namespace engine {

class [[nodiscard]] Status {
public:
    static Status Ok() { return Status(); }
    static Status Failure(std::string message) { return Status(std::move(message)); }

    bool IsOk() const { return !m_message.has_value(); }
    explicit operator bool() const { return IsOk(); }
    /// What went wrong, one line; empty on success.
    const std::string& Message() const {
        static const std::string kNone;
        return m_message ? *m_message : kNone;
    }

private:
    Status() = default;
    explicit Status(std::string message) : m_message(std::move(message)) {}

    std::optional<std::string> m_message;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}  // NOLINT(google-explicit-constructor): returned as a value
    Result(Status failure) : m_failure(std::move(failure)) {  // NOLINT(google-explicit-constructor)
        HERO_ASSERT(!m_failure.IsOk(), "a Result is built from a failed Status or from a value");
    }
    static Result Failure(std::string message) { return Result(Status::Failure(std::move(message))); }

    bool IsOk() const { return m_value.has_value(); }
    explicit operator bool() const { return IsOk(); }
    /// The failure as a Status, to pass up; Ok when the result holds a value.
    const Status& Error() const { return m_failure; }
    const std::string& Message() const { return m_failure.Message(); }

    /// [Limit: only on success]
    T& Value() {
        HERO_ASSERT(IsOk(), "Value() of a failed Result; check IsOk() first");
        return *m_value;
    }
    const T& Value() const {
        HERO_ASSERT(IsOk(), "Value() of a failed Result; check IsOk() first");
        return *m_value;
    }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

private:
    std::optional<T> m_value;
    Status m_failure = Status::Ok();
};

}  // namespace engine
