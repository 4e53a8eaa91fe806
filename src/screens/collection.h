// The collection: the six friends' figures and the 36 rare objects, found or not, each found one offering a
// pack of ammunition until it is redeemed.
#pragma once

#include <string>
#include <vector>

#include "ui/popups/overlay.h"

namespace mirefall::collezionabili {

struct Element {
    std::string key;  ///< Its mark in `progress.rari`.
    std::string sheet, image;
    std::vector<std::string> sequences;  ///< A figure's, cycled.
};

/// In their order; Zevoz's sequences follow the story.
std::vector<Element> elements();
/// Opens it over everything. The base camp's collection button opens it.
Ref<Overlay> show();

}  // namespace mirefall::collezionabili
