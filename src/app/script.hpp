#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tilltime {

// One command of a script: its words (a double-quoted word keeps its blanks and may escape
// \" and \\), and its line number for messages.
struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
    std::vector<bool> quoted;  // per word: it was written in quotes
};

// Splits a script into commands, skipping blank lines and # comments. On an unterminated
// quote returns nullopt with the line in `errorLine`.
std::optional<std::vector<ScriptLine>> parseScript(const std::string& text, int& errorLine,
                                                   std::string& error);

}  // namespace tilltime
