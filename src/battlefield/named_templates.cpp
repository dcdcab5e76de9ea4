/*
 * Keeps one map from name to template handle, shared by registering, looking up and clearing.
 */
#include "battlefield/named_templates.h"

#include <functional>
#include <map>

namespace volley {
namespace {

// Built on first use; std::less<> lets find take a string_view without making a string.
std::map<std::string, platform::ObjectRef, std::less<>>& Table() {
    static std::map<std::string, platform::ObjectRef, std::less<>> table;
    return table;
}

}  // namespace

void NamedTemplates::Register(std::string name, platform::ObjectRef original) {
    Table()[std::move(name)] = original;
}

platform::ObjectRef NamedTemplates::Load(std::string_view name) {
    auto found = Table().find(name);
    return found == Table().end() ? platform::ObjectRef{} : found->second;
}

void NamedTemplates::Clear() { Table().clear(); }

}  // namespace volley
