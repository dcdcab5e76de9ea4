#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace volley::platform {

// A picture's name, held as a handle into one table of the names used this
// run: copying it (a wave piece cloned in play) or setting a name used
// before never asks the heap, however long the name is.
class PictureName {
public:
    PictureName() = default;
    PictureName(std::string_view name);
    PictureName(const std::string& name) : PictureName(std::string_view(name)) {}
    PictureName(const char* name) : PictureName(std::string_view(name)) {}

    bool empty() const { return name_.empty(); }
    std::string_view View() const { return name_; }
    operator std::string_view() const { return name_; }

    friend bool operator==(const PictureName& name, std::string_view text) { return name.name_ == text; }
    friend std::ostream& operator<<(std::ostream& out, const PictureName& name) { return out << name.name_; }

private:
    std::string_view name_;  // into the table, which lives as long as the program; empty for none
};

}  // namespace volley::platform
