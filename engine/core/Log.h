#pragma once
// The platform log: three levels, composite formats with {0} {1} {2} placeholders filled in order.
// Sinks: console, a rotating file in the data folder, and LogCapture for tests.

#include <fmt/format.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Off };

/// "info", "warning", "error" or "off"; nullopt-like false when the text names no level.
bool ParseLogLevel(std::string_view text, LogLevel& out);
std::string_view LogLevelName(LogLevel level);

/// `text` as a log line or a refusal can quote it: control bytes, the backslash and `quote` (the caller's quote mark,
/// if any) are shown as \xNN, so whatever a file or a caller holds prints as plain text on one line.
std::string Printable(std::string_view text, char quote = '\0');

struct LogLine {
    LogLevel level;
    std::string message;
    bool operator==(const LogLine&) const = default;
};

class Log {
public:
    /// Writes `format` with its placeholders filled; a malformed format is written as it stands.
    template <class... Args>
    static void Info(std::string_view format, const Args&... args) {
        Write(LogLevel::Info, format, args...);
    }
    template <class... Args>
    static void Warning(std::string_view format, const Args&... args) {
        Write(LogLevel::Warning, format, args...);
    }
    template <class... Args>
    static void Error(std::string_view format, const Args&... args) {
        Write(LogLevel::Error, format, args...);
    }

    template <class... Args>
    static void Write(LogLevel level, std::string_view format, const Args&... args) {
        if (level < s_minimum) return;
        if constexpr (sizeof...(Args) == 0) {
            WriteLine(level, std::string(format));
        } else {
            WriteLine(level, Format(format, fmt::make_format_args(args...)));
        }
    }

    /// Lines below `level` are dropped before they are formatted. Default: Info.
    static void SetLevel(LogLevel level) { s_minimum = level; }
    static LogLevel level() { return s_minimum; }

    /// Console sink on stderr (on by default).
    static void EnableConsole(bool on);
    /// Rotating file sink ("hero-arena.log", 1 MiB, 3 files) in `folder`; false when it cannot be opened.
    static bool OpenFile(const std::filesystem::path& folder);
    static void CloseFile();

    static void WriteLine(LogLevel level, std::string message);

private:
    static std::string Format(std::string_view format, fmt::format_args args);
    friend class LogCapture;

    static inline LogLevel s_minimum = LogLevel::Info;
};

/// Collects every line written while it is alive (tests assert exact lines). Captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    /// The messages only, in order.
    std::vector<std::string> messages() const;
    /// The messages of one level, in order.
    std::vector<std::string> messages(LogLevel level) const;
    bool Contains(LogLevel level, std::string_view message) const;
    void Clear();

    void Append(LogLine line);

private:
    mutable std::mutex m_mutex;
    std::vector<LogLine> m_lines;
};

}  // namespace engine
