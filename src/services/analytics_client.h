#pragma once

namespace volley::services {

// The analytics client as the game uses it: one switch for data collection.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

// The desktop build collects nothing; it only remembers the switch.
class LocalAnalytics : public AnalyticsClient {
public:
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    bool Collecting() const { return collecting_; }

private:
    bool collecting_ = false;
};

}  // namespace volley::services
