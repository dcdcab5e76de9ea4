/*
 * Holds the checks and wording that the content readers share; a refusal leaves as a ContentError
 * naming the file and the field.
 */
#include "shell/content/content_reader.h"

#include <sstream>

#include "shell/content/game_content.h"

namespace volley::shell {

void ContentReader::Fail(const std::string& path, const std::string& why) const {
    throw ContentError(fileName_ + ": " + path + ": " + why);
}

int32_t ContentReader::Whole(const nlohmann::json& value, const std::string& path, int32_t low, int32_t high) const {
    // A number written as 3.0 is refused too. Comparing in 64 bits catches values that would not
    // fit the int32_t returned.
    if (!value.is_number_integer() || value.get<int64_t>() < low || value.get<int64_t>() > high) {
        Fail(path, "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return value.get<int32_t>();
}

std::string ContentReader::Plain(float value) {
    // A stream keeps six significant digits by default, so 0.05f gives 0.05 and 1e6f gives 1e+06.
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace volley::shell
