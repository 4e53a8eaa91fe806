// The pieces of the options overlay that open over it, each taking the back key while it shows.
#pragma once

#include "base/save/settings.h"
#include "ui/buttons/menuButton.h"
#include "ui/popups/keyClaim.h"

namespace mirefall::settings {

inline constexpr int kCloseText = 49, kBackText = 50, kOnText = 18, kOffText = 19;
inline constexpr double kSlide = 1000;  ///< How far above the screen a sliding part starts.

/// The grid of languages, built hidden over the overlay's rows.
class LanguageGrid : public Group {
public:
    /// `onPicked` runs once a language has been loaded.
    explicit LanguageGrid(Action onPicked);

    void open();
    void close();

protected:
    void dispose() override;

private:
    void pick(std::string_view code);

    Action onPicked_;
    KeyClaim keys_;
    std::vector<Ref<Button>> buttons_;
};

/// The two volume sliders, slid in over `parent`.
void openAudioPanel(Group* parent);
/// The popups of the contacts row and the credits row.
void openContacts(Group* parent);
void openCredits(Group* parent);

/// A row whose switch flips a flag of the saved settings, and then runs `onChange` with the new value.
Ref<MenuButton> addSwitchRow(Group* parent, int text, bool Settings::*flag, Vec2 place,
                             Hook<void(bool)> onChange = {});

}  // namespace mirefall::settings
