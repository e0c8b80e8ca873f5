#pragma once

#include "core/Group.hpp"

#include <memory>
#include <string>

namespace zm {

class Object;
struct Runtime;

/// The viewer of dropped SVG art: the file as the game's own loader reads it, its origin at the screen's centre,
/// through the main camera. It has no way back: it stays until another file is dropped or the game quits.
class SvgTestState : public Group {
public:
    /// The viewer of the file at path (used whole); null, after the loader's console line, when the file cannot
    /// be read as SVG art.
    static std::shared_ptr<SvgTestState> create(const std::string& path);

    /// 100 x 100 at the screen's centre, drawing the art.
    std::shared_ptr<Object> art;
};

/// A file dropped on the window: its viewer replaces the current screen, whatever it is; a level shown there is
/// abandoned first, and the main camera returns to scroll (0, 0) and zoom 1. A file that cannot be read as SVG art
/// leaves the screen in place.
void openDroppedFile(Runtime& runtime, const std::string& path);

} // namespace zm
