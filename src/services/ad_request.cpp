/*
 * Fills one request step by step, each call returning the same builder so that calls chain, while
 * Build hands out a copy.
 */
#include "services/ad_request.h"

namespace volley::services {

AdRequestBuilder& AdRequestBuilder::AddTestDevice(std::string deviceId) {
    request_.testDevices.push_back(std::move(deviceId));
    return *this;
}

AdRequestBuilder& AdRequestBuilder::TagForChildDirectedTreatment(bool childDirected) {
    request_.childDirected = childDirected;
    return *this;
}

AdRequestBuilder& AdRequestBuilder::AddExtra(std::string key, std::string value) {
    // A key given again replaces its earlier value.
    request_.extras[std::move(key)] = std::move(value);
    return *this;
}

}  // namespace volley::services
