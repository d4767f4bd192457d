/*
 * Builds a test-name part in one pass, with a flag telling whether the next kept character opens a
 * word.
 */
#include "support/case_name.hpp"

#include <cctype>

namespace tilltime::test {

std::string caseName(std::string_view words) {
    std::string name;
    bool newWord = true;
    for (const char c : words) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            newWord = true;
            continue;
        }
        // The emptiness test must come before back(), which is undefined on an empty string.
        const bool digitAfterDigit = newWord && std::isdigit(u) && !name.empty() &&
                                     std::isdigit(static_cast<unsigned char>(name.back()));
        if (digitAfterDigit) name += '_';
        name += newWord ? static_cast<char>(std::toupper(u)) : c;
        newWord = false;
    }
    return name.empty() ? "Empty" : name;
}

}  // namespace tilltime::test
