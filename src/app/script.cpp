/*
 * Cuts script text into commands, one per line, by reading each line a character at a time. It
 * knows nothing of what the commands mean; it only keeps the words, whether each was quoted, and
 * the line number.
 */
#include "app/script.hpp"

#include <sstream>

namespace tilltime {

std::optional<std::vector<ScriptLine>> parseScript(const std::string& text, int& errorLine,
                                                   std::string& error) {
    std::vector<ScriptLine> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline removes the \n only, so a file with Windows line ends would otherwise leave a \r
        // on its last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ScriptLine cmd;
        cmd.number = number;
        std::size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            if (c == ' ' || c == '\t') {
                ++i;
                continue;
            }
            // A # starts a comment only where a word could begin; "a#b" is one word.
            if (c == '#') break;
            std::string word;
            if (c == '"') {
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    // A backslash before any other character stays as it is, so "C:\dir" keeps its
                    // backslash.
                    if (line[i] == '\\' && i + 1 < line.size() &&
                        (line[i + 1] == '"' || line[i + 1] == '\\')) {
                        word += line[i + 1];
                        i += 2;
                    } else if (line[i] == '"') {
                        closed = true;
                        ++i;
                        break;
                    } else {
                        word += line[i++];
                    }
                }
                if (!closed) {
                    errorLine = number;
                    error = "a quoted word is not closed";
                    return std::nullopt;
                }
                // An empty pair of quotes still gives a word, an empty one.
                cmd.words.push_back(word);
                cmd.quoted.push_back(true);
            } else {
                while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
                cmd.words.push_back(word);
                cmd.quoted.push_back(false);
            }
        }
        if (!cmd.words.empty()) out.push_back(std::move(cmd));
    }
    return out;
}

}  // namespace tilltime
