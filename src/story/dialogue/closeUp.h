// The full-screen picture that a line of dialogue can bring with it.
#pragma once

#include <string>

#include "platform/display/shapes.h"

namespace mirefall {

class LineCloseUp {
public:
    /// A picture of "scenes/primipiani"; the one shown last goes on with its zoom. No name hides it and
    /// forgets the last one.
    void show(const std::string& name);
    void hide() { setShown(false); }

private:
    void build();
    void setShown(bool shown);

    Ref<Group> grp_;
    Ref<Shape> primopiano_;
    std::string lastName_;
};

}  // namespace mirefall
