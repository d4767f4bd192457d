#pragma once

// Names the cases of parameterized tests, so that every test name reads as words and stays the
// same from build to build (never gtest's `/0` nor a dump of the parameter's bytes):
//
//   INSTANTIATE_TEST_SUITE_P(Table, TillKeys, ::testing::ValuesIn(kCases), NameEachCase());
//
// A case is named from itself when it is text, from a `caseName(const Case&)` written beside its
// type when there is one, and otherwise from its `name` member.
#include <gtest/gtest.h>

#include <concepts>
#include <string>
#include <string_view>

namespace tilltime::test {

// Words as a test-name part: letters and digits kept, every other run of characters starting
// a new capitalised word ("level 4, 2 goods" -> "Level4_2Goods": an underscore only where two
// numbers would run together). No words at all read "Empty".
std::string caseName(std::string_view words);

template <class Case>
concept TextCase = std::convertible_to<const Case&, std::string_view>;

template <class Case>
concept DescribedCase = requires(const Case& c) {
    { caseName(c) } -> std::convertible_to<std::string>;
};

template <class Case>
concept NamedCase = requires(const Case& c) {
    {std::string_view(c.name)};
};

struct NameEachCase {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        if constexpr (TextCase<Case>) {
            return caseName(std::string_view(info.param));
        } else if constexpr (DescribedCase<Case>) {
            return caseName(std::string_view(std::string(caseName(info.param))));
        } else {
            static_assert(NamedCase<Case>, "give the case a name member or a caseName()");
            return caseName(std::string_view(info.param.name));
        }
    }
};

// Names the two cases of ::testing::Bool() by what each stands for.
class NameBoolCases {
  public:
    NameBoolCases(const char* whenTrue, const char* whenFalse)
        : whenTrue_(whenTrue), whenFalse_(whenFalse) {}
    std::string operator()(const ::testing::TestParamInfo<bool>& info) const {
        return caseName(info.param ? whenTrue_ : whenFalse_);
    }

  private:
    const char* whenTrue_;
    const char* whenFalse_;
};

}  // namespace tilltime::test
