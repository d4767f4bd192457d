/*
 * Builds the text of a JSON object by appending to body_. Each value goes in after key has written
 * the comma, the quoted name and the colon; names and string values pass through quote.
 */
#include "engine/json.hpp"

#include <cmath>
#include <cstdio>

#include "engine/utf8.hpp"

namespace tilltime {

// Always valid UTF-8 JSON: controls (DEL and C1 too) are escaped, and a byte that is not
// UTF-8 becomes U+FFFD.
std::string Json::quote(std::string_view text) {
    std::string out = "\"";
    char buf[8];
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        // Moves i past what it read, so the loop has no step of its own.
        const auto c = nextCodePoint(text, i);
        if (!c) {
            out += "\\ufffd";
        } else if (*c == '"') {
            out += "\\\"";
        } else if (*c == '\\') {
            out += "\\\\";
        } else if (*c == '\n') {
            out += "\\n";
        } else if (*c == '\r') {
            out += "\\r";
        } else if (*c == '\t') {
            out += "\\t";
        } else if (isControl(*c)) {
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(*c));
            out += buf;
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    return out + "\"";
}

void Json::key(std::string_view k) {
    if (!body_.empty()) body_ += ',';
    body_ += quote(k);
    body_ += ':';
}

Json& Json::field(std::string_view k, std::string_view value) {
    key(k);
    body_ += quote(value);
    return *this;
}

Json& Json::field(std::string_view k, std::int64_t value) {
    key(k);
    body_ += std::to_string(value);
    return *this;
}

Json& Json::field(std::string_view k, double value) {
    key(k);
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(value)) {
        body_ += "null";
        return *this;
    }
    char buf[32];
    // Keeps six significant digits: 1234567.0 is written as 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", value);
    body_ += buf;
    return *this;
}

Json& Json::field(std::string_view k, bool value) {
    key(k);
    body_ += value ? "true" : "false";
    return *this;
}

// The text is neither quoted nor checked, so the caller must pass complete JSON.
Json& Json::raw(std::string_view k, std::string_view json) {
    key(k);
    body_ += json;
    return *this;
}

}  // namespace tilltime
