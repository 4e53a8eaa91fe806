// The "Loading" overlay.
#pragma once

namespace mirefall {

/// Replaces one that is showing. With `angolo` it stands in a corner and lets touches pass.
void showLoading(bool angolo = false);
void hideLoading();
bool isLoading();

}  // namespace mirefall
