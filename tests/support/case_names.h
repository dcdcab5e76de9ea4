#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// Test names for tables of cases: ctest lists every case by the name its row
// gives, the same in every build, so `ctest -R` can pick one out.
namespace volley::case_names {

// "top-left corner" becomes "TopLeftCorner": letters and digits kept, each
// word starting in upper case.
inline std::string TestName(std::string_view text) {
    std::string name;
    bool wordStart = true;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(c)) : ch;
        wordStart = false;
    }
    return name;
}

// Names each case by its `name` field.
struct ByName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& caseInfo) const {
        return TestName(caseInfo.param.name);
    }
};

// Names each case by its `what` field, the words its failures print.
struct ByWhat {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& caseInfo) const {
        return TestName(caseInfo.param.what);
    }
};

}  // namespace volley::case_names
