// The bestiary: which kinds of monster the player has beaten. A monster that has no sheet stays locked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/types.h"

namespace mirefall::diario {

/// The highest zombie class that survival draws from.
inline constexpr int classiTotali = 40;

/// A kind, and how it poses in the book.
struct Mostro {
    std::string_view img;
    std::string_view metodo = "attack";
    int dir = 1;
    double scale = 3;
    Vec2 offset = {};  ///< Of the picture inside its frame.
    double scale2 = 1;

    std::string fileName() const { return std::string(img) + ".png"; }
};

/// Enters the kind whose sheet this is, unless it is unknown or entered already.
void sblocca(std::string_view fileName);
/// By the sheet's name without ".png".
bool isSbloccato(std::string_view img);
/// Newest first.
std::vector<const Mostro*> entries();
/// Every kind the book has a page for, by its sheet's name, in the book's order.
std::vector<std::string_view> pages();

}  // namespace mirefall::diario
