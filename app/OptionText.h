#pragma once
// Reading numbers typed on the command line. CLI11's own conversion also takes a sign, "0x" and "0b" prefixes,
// wraps "-1" round to the largest value and saturates what is too large; a number typed wrong must be refused, so
// options that take numbers read them as text and convert them here.
//
//   std::string text;
//   cli.add_option("--runs", text)->check(Accepts(ParseRuns, "must be a whole number from 1 to 10000"));

#include <CLI/CLI.hpp>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace app {

/// Plain decimal digits only (no sign, space, prefix or exponent), within [min, max]; nullopt otherwise, also when
/// the number does not fit in T.
template <class T>
std::optional<T> ParseDecimal(std::string_view text, T min, T max) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
    return value;
}

/// A CLI11 check that refuses what `parse` cannot read, with `what` as the reason; CLI11 puts the option's name
/// first. No description: the help shows the option's type name alone.
template <class Parse>
CLI::Validator Accepts(Parse parse, std::string what) {
    return CLI::Validator([parse, what](std::string& text) { return parse(text) ? std::string() : what; }, "");
}

}  // namespace app
