#include "content/settings/SettingsLoader.h"

#include "content/settings/SettingsTable.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace content {
namespace {

// Every problem of one file, each a line that starts with the file (and the line of the file, when the problem
// has one: a key left out has none), given back in file order.
class Problems {
public:
    explicit Problems(std::string_view fileName) : m_fileName(fileName) {}

    void Add(const toml::node* node, std::string_view what) {
        const uint32_t line = node ? node->source().begin.line : 0;
        if (line > 0) m_lines.push_back({line, fmt::format("{}:{}: {}", m_fileName, line, what)});
        else m_lines.push_back({line, fmt::format("{}: {}", m_fileName, what)});
    }

    bool Empty() const { return m_lines.empty(); }

    /// One line per problem. The tables are read in a fixed order, but the player reads the file top to bottom.
    std::string Text() {
        std::stable_sort(m_lines.begin(), m_lines.end(), [](const Line& a, const Line& b) { return a.line < b.line; });
        std::string text;
        for (const Line& line : m_lines) text += (text.empty() ? "" : "\n") + line.text;
        return text;
    }

private:
    struct Line {
        uint32_t line;
        std::string text;
    };
    std::string_view m_fileName;
    std::vector<Line> m_lines;
};

// A TOML basic string: quotes, backslashes and control characters escaped.
std::string QuotedText(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += {'\\', c};
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            quoted += fmt::format("\\u{:04X}", static_cast<unsigned char>(c));
        else quoted += c;
    }
    return quoted + "\"";
}

// A key as a message shows it: as written when it is a bare key, quoted otherwise (a quoted key of the file may
// hold anything, a line break too, and a problem is one line).
std::string KeyText(std::string_view key) {
    const bool bare = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
    return bare ? std::string(key) : QuotedText(key);
}

// How a value of the file reads in a message: its text for a single value (a long text cut short), its kind for
// the rest.
std::string Shown(const toml::node& node) {
    constexpr size_t kLongestText = 40;
    if (const auto* text = node.as_string()) {
        const std::string& all = text->get();
        if (all.size() <= kLongestText) return QuotedText(all);
        size_t cut = kLongestText;
        while (cut > 0 && (static_cast<unsigned char>(all[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
        return QuotedText(all.substr(0, cut)) + "...";
    }
    if (const auto* whole = node.as_integer()) return fmt::format("{}", whole->get());
    if (const auto* number = node.as_floating_point()) return fmt::format("{}", number->get());
    if (const auto* flag = node.as_boolean()) return flag->get() ? "true" : "false";
    if (const auto* array = node.as_array()) return fmt::format("an array of {}", array->size());
    if (node.is_table()) return "a table";
    return "a date or time";
}

// Reads one table of the file through its subsystem's Describe. A value is stored only once it has passed every
// check, so a field keeps its default whenever its line is a problem.
class TableReader final : public SettingsTable {
public:
    TableReader(std::string_view tableName, const toml::table* table, MissingKeys missing, Problems& problems)
        : m_tableName(tableName), m_table(table), m_missing(missing), m_problems(problems) {}

    void Int(std::string_view key, int& field, int min, int max) override {
        const toml::node* node = Find(key);
        if (!node) return;
        const auto* whole = node->as_integer();
        if (!whole) return Problem(key, node, fmt::format("{} is not a whole number", Shown(*node)));
        if (whole->get() < min || whole->get() > max)
            return Problem(key, node, fmt::format("{} is out of range {}..{}", whole->get(), min, max));
        field = int(whole->get());
    }

    void Float(std::string_view key, float& field, float min, float max) override {
        const toml::node* node = Find(key);
        if (!node) return;
        if (std::optional<double> number = Number(key, *node, min, max)) field = float(*number);
    }

    void Bool(std::string_view key, bool& field) override {
        const toml::node* node = Find(key);
        if (!node) return;
        const auto* flag = node->as_boolean();
        if (!flag) return Problem(key, node, fmt::format("{} is not true or false", Shown(*node)));
        field = flag->get();
    }

    void Vector2(std::string_view key, engine::Vector2& field, float min, float max) override {
        float values[2];
        if (Numbers(key, values, min, max)) field = {values[0], values[1]};
    }

    void Vector3(std::string_view key, engine::Vector3& field, float min, float max) override {
        float values[3];
        if (Numbers(key, values, min, max)) field = {values[0], values[1], values[2]};
    }

    void Secret(std::string_view key, std::string& field, std::string_view form,
                bool (*accepts)(std::string_view)) override {
        const toml::node* node = Find(key);
        if (!node) return;
        const auto* text = node->as_string();
        if (!text || !accepts(text->get())) return Problem(key, node, fmt::format("is not {}", form));
        field = text->get();
    }

    /// One line for each key of the table that no Describe call named (a misspelt or retired setting).
    void ReportUnknownKeys() {
        if (!m_table) return;
        for (const auto& [key, node] : *m_table)
            if (!m_named.contains(key.str())) Problem(key.str(), &node, "is not a setting");
    }

protected:
    void Text(std::string_view key, std::string& field, std::span<const std::string_view> allowed) override {
        const toml::node* node = Find(key);
        if (!node) return;
        const auto* text = node->as_string();
        if (!text) return Problem(key, node, fmt::format("{} is not text", Shown(*node)));
        if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), text->get()) == allowed.end())
            return Problem(key, node, fmt::format("{} is not one of {}", Shown(*node), fmt::join(allowed, ", ")));
        field = text->get();
    }

private:
    // The value of `key`, or null when the file leaves it out (a problem only when every key is required).
    const toml::node* Find(std::string_view key) {
        m_named.emplace(key);
        const toml::node* node = m_table ? m_table->get(key) : nullptr;
        if (!node && m_missing == MissingKeys::AreProblems) Problem(key, nullptr, "is missing");
        return node;
    }

    // A number in [min, max]; a whole number counts. NaN fails the range check as it fails every comparison.
    std::optional<double> Number(std::string_view key, const toml::node& node, float min, float max) {
        double number = 0.0;
        if (const auto* whole = node.as_integer()) number = double(whole->get());
        else if (const auto* real = node.as_floating_point()) number = real->get();
        else {
            Problem(key, &node, fmt::format("{} is not a number", Shown(node)));
            return std::nullopt;
        }
        if (!(number >= min && number <= max)) {
            Problem(key, &node, fmt::format("{} is out of range {}..{}", number, min, max));
            return std::nullopt;
        }
        return number;
    }

    // `[x, y]` or `[x, y, z]`: exactly values.size() numbers, each in [min, max].
    bool Numbers(std::string_view key, std::span<float> values, float min, float max) {
        const toml::node* node = Find(key);
        if (!node) return false;
        const auto* array = node->as_array();
        if (!array || array->size() != values.size()) {
            Problem(key, node, fmt::format("{} is not an array of {} numbers", Shown(*node), values.size()));
            return false;
        }
        for (size_t i = 0; i < values.size(); ++i) {
            std::optional<double> number = Number(key, *array->get(i), min, max);
            if (!number) return false;
            values[i] = float(*number);
        }
        return true;
    }

    void Problem(std::string_view key, const toml::node* node, std::string_view what) {
        m_problems.Add(node, fmt::format("{}.{}: {}", m_tableName, KeyText(key), what));
    }

    std::string_view m_tableName;
    const toml::table* m_table;
    MissingKeys m_missing;
    Problems& m_problems;
    std::set<std::string, std::less<>> m_named;
};

// A float as the shortest text that reads back as the same float, always with a decimal point so that the file
// shows it is a number with a fraction ("3.0", not "3").
std::string FloatText(float value) {
    std::string text = fmt::format("{}", value);
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Writes one table's keys, in the order its Describe names them.
class TableWriter final : public SettingsTable {
public:
    explicit TableWriter(std::string& out) : m_out(out) {}

    void Int(std::string_view key, int& field, int, int) override { Line(key, fmt::format("{}", field)); }
    void Float(std::string_view key, float& field, float, float) override { Line(key, FloatText(field)); }
    void Bool(std::string_view key, bool& field) override { Line(key, field ? "true" : "false"); }
    void Vector2(std::string_view key, engine::Vector2& field, float, float) override {
        Line(key, fmt::format("[{}, {}]", FloatText(field.x), FloatText(field.y)));
    }
    void Vector3(std::string_view key, engine::Vector3& field, float, float) override {
        Line(key, fmt::format("[{}, {}, {}]", FloatText(field.x), FloatText(field.y), FloatText(field.z)));
    }
    void Secret(std::string_view key, std::string& field, std::string_view, bool (*)(std::string_view)) override {
        Line(key, QuotedText(field));
    }

protected:
    void Text(std::string_view key, std::string& field, std::span<const std::string_view>) override {
        Line(key, QuotedText(field));
    }

private:
    void Line(std::string_view key, std::string_view value) { m_out += fmt::format("{} = {}\n", key, value); }

    std::string& m_out;
};

// The keys of every table that hold secrets (Secret in a Describe), whose values no message may show.
class SecretKeys final : public SettingsTable {
public:
    SecretKeys() {
        GameSettings settings;
        for (const SettingsSection& section : SettingsSections()) section.describe(*this, settings);
    }

    bool Contains(std::string_view key) const { return m_keys.contains(key); }

    void Int(std::string_view, int&, int, int) override {}
    void Float(std::string_view, float&, float, float) override {}
    void Bool(std::string_view, bool&) override {}
    void Vector2(std::string_view, engine::Vector2&, float, float) override {}
    void Vector3(std::string_view, engine::Vector3&, float, float) override {}
    void Secret(std::string_view key, std::string&, std::string_view, bool (*)(std::string_view)) override {
        m_keys.emplace(key);
    }

protected:
    void Text(std::string_view, std::string&, std::span<const std::string_view>) override {}

private:
    std::set<std::string, std::less<>> m_keys;
};

// The secret key that line `line` (from 1) of `text` sets, if it sets one: the parser's messages may quote the
// value it could not read ("'1234...' is not representable in 64 bits").
std::optional<std::string> SecretKeyOnLine(std::string_view text, uint32_t line) {
    size_t start = 0;
    for (uint32_t i = 1; i < line && start != std::string_view::npos; ++i) {
        start = text.find('\n', start);
        if (start != std::string_view::npos) ++start;
    }
    if (start == std::string_view::npos) return std::nullopt;
    std::string_view key = text.substr(start, text.find('=', start) - start);
    key = key.substr(0, key.find('\n'));
    const auto notBlank = [](char c) { return c != ' ' && c != '\t' && c != '"' && c != '\''; };
    while (!key.empty() && !notBlank(key.front())) key.remove_prefix(1);
    while (!key.empty() && !notBlank(key.back())) key.remove_suffix(1);
    if (const size_t dot = key.rfind('.'); dot != std::string_view::npos) key.remove_prefix(dot + 1);  // table.key
    static const SecretKeys secrets;
    if (!secrets.Contains(key)) return std::nullopt;
    return std::string(key);
}

}  // namespace

engine::Result<GameSettings> ParseSettings(std::string_view text, std::string_view fileName, MissingKeys missing) {
    toml::table document;
    try {
        document = toml::parse(text, fileName);
    } catch (const toml::parse_error& error) {
        // The file is not TOML at all: one line with the place the parser stopped, and what stopped it unless
        // that would show a secret.
        const toml::source_position at = error.source().begin;
        if (std::optional<std::string> secret = SecretKeyOnLine(text, at.line))
            return engine::Result<GameSettings>::Failure(fmt::format(
                "{}:{}:{}: the value of {} is not TOML (it is not shown)", fileName, at.line, at.column, *secret));
        return engine::Result<GameSettings>::Failure(
            fmt::format("{}:{}:{}: {}", fileName, at.line, at.column, engine::Printable(error.description())));
    }

    GameSettings settings;
    Problems problems(fileName);
    std::vector<std::string_view> names;
    for (const SettingsSection& section : SettingsSections()) {
        names.push_back(section.name);
        const toml::node* node = document.get(section.name);
        const toml::table* table = node ? node->as_table() : nullptr;
        if (node && !table) {
            problems.Add(node, fmt::format("{}: {} is not a table [{}]", section.name, Shown(*node), section.name));
            continue;
        }
        TableReader reader(section.name, table, missing, problems);
        section.describe(reader, settings);
        reader.ReportUnknownKeys();
    }
    for (const auto& [name, node] : document)
        if (std::find(names.begin(), names.end(), name.str()) == names.end())
            problems.Add(&node, fmt::format("{}: is not a table of the settings (they are {})", KeyText(name.str()),
                                            fmt::join(names, ", ")));
    if (!problems.Empty()) return engine::Result<GameSettings>::Failure(problems.Text());
    return settings;
}

engine::Result<GameSettings> LoadSettingsFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        return engine::Result<GameSettings>::Failure(fmt::format("{}: cannot read the settings file (a folder)", name));
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return engine::Result<GameSettings>::Failure(
            fmt::format("{}: cannot read the settings file ({})", name, std::strerror(errno)));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return engine::Result<GameSettings>::Failure(fmt::format("{}: cannot read the settings file", name));
    return ParseSettings(text.str(), name);
}

engine::Result<GameSettings> LoadSettings(const std::optional<std::filesystem::path>& file) {
    if (file) return LoadSettingsFile(*file);
    return ParseSettings(ShippedSettingsText(), "settings.toml");
}

std::string WriteSettings(const GameSettings& settings) {
    // The writer only reads the fields; Describe takes them by reference because the reader fills them.
    GameSettings copy = settings;
    std::string out;
    for (const SettingsSection& section : SettingsSections()) {
        out += fmt::format("{}[{}]\n", out.empty() ? "" : "\n", section.name);
        TableWriter writer(out);
        section.describe(writer, copy);
    }
    return out;
}

}  // namespace content
