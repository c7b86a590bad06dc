/*
 * Sends each log line to the console, to a rotating file and to the live captures, whichever of
 * them are present. The sinks live in one shared Sinks object, and its mutex is held while a line
 * is written or a sink or capture is added or removed. Each LogCapture also guards its own lines
 * with a second mutex, so tests can read them while other threads log.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

std::string Printable(std::string_view text, char quote) {
    std::string out;
    for (char c : text) {
        // Through a signed char, bytes from 0x80 up would compare as negative and be escaped; as
        // unsigned they pass unchanged, which keeps UTF-8 text readable. A newline comes out as
        // \x0A.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == quote || c == '\\') out += fmt::format("\\x{:02X}", byte);
        else out.push_back(c);
    }
    return out;
}

namespace {

// Sinks are shared with the navigation worker thread, which may log while baking.
struct Sinks {
    Sinks();
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    // Not owned: each capture enters itself on construction and leaves on destruction.
    std::vector<LogCapture*> captures;
};

std::shared_ptr<spdlog::logger> MakeConsole() {
    // Built directly instead of through spdlog's registry, so the same name can be used again when
    // the console is switched back on. The trace level lets everything through, which leaves
    // filtering to s_minimum.
    auto console = std::make_shared<spdlog::logger>("console", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    console->set_pattern("[%l] %v");
    console->set_level(spdlog::level::trace);
    return console;
}

Sinks::Sinks() : console(MakeConsole()) {}

Sinks& TheSinks() {
    // Built on first use, so logging works even from another file's static initialisers.
    static Sinks sinks;
    return sinks;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Off: break;
    }
    return spdlog::level::off;
}

}  // namespace

// The match is exact and case-sensitive; `out` is left untouched when it fails.
bool ParseLogLevel(std::string_view text, LogLevel& out) {
    for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
        if (text == LogLevelName(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Off: return "off";
    }
    return "off";
}

std::string Log::Format(std::string_view format, fmt::format_args args) {
    // The format is only checked at run time, so a bad placeholder or a missing argument throws
    // here. Returning the raw text keeps the log line and spares the caller an exception.
    try {
        return fmt::vformat(format, args);
    } catch (const fmt::format_error&) {
        return std::string(format);
    }
}

void Log::WriteLine(LogLevel level, std::string message) {
    // Checked again because WriteLine is public and can be called without going through Write.
    if (level < s_minimum) return;
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    if (sinks.console) sinks.console->log(ToSpdlog(level), message);
    if (sinks.file) sinks.file->log(ToSpdlog(level), message);
    // Locks are taken in the order sinks, then capture. The capture's readers take only their own
    // mutex, so the two cannot deadlock.
    for (LogCapture* capture : sinks.captures) capture->Append({level, message});
}

void Log::EnableConsole(bool on) {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    if (!on) {
        sinks.console.reset();
    } else if (!sinks.console) {
        sinks.console = MakeConsole();
    }
}

bool Log::OpenFile(const std::filesystem::path& folder) {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((folder / "hero-arena.log").string(),
                                                                           1024 * 1024, 3);
        sinks.file = std::make_shared<spdlog::logger>("file", sink);
        sinks.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        sinks.file->set_level(spdlog::level::trace);
        // Info lines may sit in the buffer until a warning or error arrives or CloseFile flushes
        // them.
        sinks.file->flush_on(spdlog::level::warn);
        return true;
    } catch (const spdlog::spdlog_ex&) {
        // A failed open also drops any file sink that was open before, so no file logging remains.
        sinks.file.reset();
        return false;
    }
}

void Log::CloseFile() {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    if (sinks.file) sinks.file->flush();
    sinks.file.reset();
}

LogCapture::LogCapture() {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    sinks.captures.push_back(this);
}

LogCapture::~LogCapture() {
    // Taking the sinks lock waits for a write in progress, so no line is appended to a capture
    // that is already gone.
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    std::erase(sinks.captures, this);
}

void LogCapture::Append(LogLine line) {
    std::lock_guard lock(m_mutex);
    m_lines.push_back(std::move(line));
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

std::vector<std::string> LogCapture::messages() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> out;
    for (const LogLine& line : m_lines) out.push_back(line.message);
    return out;
}

std::vector<std::string> LogCapture::messages(LogLevel level) const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> out;
    for (const LogLine& line : m_lines)
        if (line.level == level) out.push_back(line.message);
    return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&](const LogLine& l) { return l.level == level && l.message == message; });
}

void LogCapture::Clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

}  // namespace engine
