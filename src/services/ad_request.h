#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace volley::services {

// What one load asks of the rewarded-video service.
struct AdRequest {
    std::vector<std::string> testDevices;  // in the order added
    std::optional<bool> childDirected;     // unset: the request does not say
    std::map<std::string, std::string> extras;
};

class AdRequestBuilder {
public:
    AdRequestBuilder& AddTestDevice(std::string deviceId);
    AdRequestBuilder& TagForChildDirectedTreatment(bool childDirected);
    AdRequestBuilder& AddExtra(std::string key, std::string value);
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

}  // namespace volley::services
