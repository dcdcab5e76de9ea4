/*
 * Keeps the run's service pointers in one static set, which ScopedServices replaces and later
 * restores.
 */
#include "services/outside_services.h"

namespace volley::services {
namespace {

OutsideServices& Current() {
    static OutsideServices current;
    return current;
}

}  // namespace

const OutsideServices& Installed() { return Current(); }

ScopedServices::ScopedServices(const OutsideServices& services) : previous_(Current()) { Current() = services; }

// Nested scopes must end in reverse order, or a stale set comes back.
ScopedServices::~ScopedServices() { Current() = previous_; }

}  // namespace volley::services
