#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tilltime {

// Builds one JSON object, field by field, in the order written.
class Json {
  public:
    Json& field(std::string_view key, std::string_view value);
    Json& field(std::string_view key, const char* value) {
        return field(key, std::string_view(value));
    }
    Json& field(std::string_view key, const std::string& value) {
        return field(key, std::string_view(value));
    }
    Json& field(std::string_view key, std::int64_t value);
    Json& field(std::string_view key, int value) {
        return field(key, static_cast<std::int64_t>(value));
    }
    Json& field(std::string_view key, double value);
    Json& field(std::string_view key, bool value);
    // A value that is already JSON (an object or array).
    Json& raw(std::string_view key, std::string_view json);

    std::string str() const { return "{" + body_ + "}"; }
    bool empty() const { return body_.empty(); }
    static std::string quote(std::string_view text);

  private:
    void key(std::string_view k);
    std::string body_;
};

}  // namespace tilltime
