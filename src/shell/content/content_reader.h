#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace volley::shell {

// What every reader of the content file shares: the file it names in each
// refusal, and the checks whose wording must be the same in every section.
class ContentReader {
public:
    explicit ContentReader(std::string fileName) : fileName_(std::move(fileName)) {}

    [[noreturn]] void Fail(const std::string& path, const std::string& why) const;
    int32_t Whole(const nlohmann::json& value, const std::string& path, int32_t low, int32_t high) const;

    static std::string At(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

protected:
    // A bound as a person writes it: 0.5, not 0.500000.
    static std::string Plain(float value);

private:
    std::string fileName_;
};

}  // namespace volley::shell
