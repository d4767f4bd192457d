#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Just enough JSON reading for the tests to look into a JSON-lines trace.
namespace tilltime::test {

// The index just past the JSON value that starts at text[i].
inline std::size_t skipJsonValue(std::string_view text, std::size_t i) {
    if (i >= text.size()) return text.size();
    if (text[i] == '"') {
        for (++i; i < text.size() && text[i] != '"'; ++i)
            if (text[i] == '\\') ++i;
        return i + 1;
    }
    if (text[i] == '{' || text[i] == '[') {
        int depth = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '"') {
                i = skipJsonValue(text, i);
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            if (c == '}' || c == ']') --depth;
            ++i;
            if (depth == 0) break;
        }
        return i;
    }
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']') ++i;
    return i;
}

// The value of a top-level field of a compact JSON object, as JSON text ("3", "\"Shop\"",
// "{...}"); nullopt when the object has no such field.
inline std::optional<std::string> jsonField(std::string_view object, std::string_view key) {
    std::size_t i = 1;
    while (i < object.size() && object[i] == '"') {
        const std::size_t keyEnd = skipJsonValue(object, i);
        const std::string_view name = object.substr(i + 1, keyEnd - i - 2);
        const std::size_t valueStart = keyEnd + 1;  // past the ':'
        const std::size_t valueEnd = skipJsonValue(object, valueStart);
        if (name == key) return std::string(object.substr(valueStart, valueEnd - valueStart));
        i = valueEnd + 1;  // past the ','
    }
    return std::nullopt;
}

// The lines of a JSON-lines trace whose "kind" is `kind`.
inline std::vector<std::string> traceLinesOfKind(const std::string& trace, std::string_view kind) {
    std::vector<std::string> out;
    std::istringstream in(trace);
    const std::string quoted = "\"" + std::string(kind) + "\"";
    for (std::string line; std::getline(in, line);)
        if (jsonField(line, "kind") == quoted) out.push_back(line);
    return out;
}

// The preferences of the trace's last `state` line, as JSON text ("{}" when there is none).
inline std::string lastPrefs(const std::string& trace) {
    const auto states = traceLinesOfKind(trace, "state");
    return states.empty() ? "{}" : jsonField(states.back(), "prefs").value_or("{}");
}

}  // namespace tilltime::test
