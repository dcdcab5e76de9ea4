#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/log.h"

namespace volley::test_support {

// Collects what the log prints while it lives; the lines it reported as
// errors can be taken once.
class ErrorLogCapture {
public:
    ErrorLogCapture() {
        platform::Log::SetEcho(true);
        ::testing::internal::CaptureStderr();
    }
    ~ErrorLogCapture() {
        if (!taken_) ::testing::internal::GetCapturedStderr();
    }
    std::vector<std::string> ErrorLines() {
        taken_ = true;
        std::istringstream text(::testing::internal::GetCapturedStderr());
        std::vector<std::string> errors;
        for (std::string line; std::getline(text, line);)
            if (line.rfind("ERROR: ", 0) == 0) errors.push_back(line);
        return errors;
    }

private:
    bool taken_ = false;
};

}  // namespace volley::test_support
