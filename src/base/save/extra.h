// What the saved records have in common.
#pragma once

#include <map>
#include <string>

namespace mirefall {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// The keys of a record that this version does not know, each with its JSON text. They are saved again.
using Extra = ByName<std::string>;

}  // namespace mirefall
