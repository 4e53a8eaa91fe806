// A run with sounds and texts set up, and ways to find what is on screen.
#pragma once

#include <gmock/gmock.h>

#include "base/base.h"
#include "media/sound/soundMng.h"
#include "support/runFixture.h"
#include "ui/ui.h"

namespace mirefall {

class UiFixture : public RunFixture {
public:
    UiFixture() {
        soundMng::init();
        soundMng::initSoundEffects();
        txtMng::loadLang("EN");
    }
    ~UiFixture() override { EXPECT_THAT(missing, testing::IsEmpty()); }

    /// The frontmost visible label with that wording, or null.
    static Text* shown(const Wording& wording, Node* node = stage()) {
        if (!node->isVisible) return nullptr;
        if (auto* text = dynamic_cast<Text*>(node)) return text->text() == wording.str() ? text : nullptr;
        if (const Group* group = node->asGroup())
            for (int i = group->numChildren() - 1; i >= 0; --i)
                if (Text* found = shown(wording, group->children()[i])) return found;
        return nullptr;
    }

    /// Taps it, and waits for the buttons' cool-down and for any popup to slide away.
    void press(const Wording& wording) {
        const Text* label = shown(wording);
        ASSERT_TRUE(label) << wording.str();
        tap(label->localToContent());
        wait(300ms);
    }

    static void back() { util::state().backAction(); }
    static void key(std::string name) { util::state().onKeyForCurrentMenu({std::move(name)}); }
};

}  // namespace mirefall
