#pragma once

#include "core/Group.hpp"

#include <memory>

namespace zm {

class HorizontalSlider;
class ModalPopup;

/// A developer's page of the framework's spare widgets, each live: rounded panels, the text and centred
/// buttons, a kinetic strip of numbered buttons, a pipe between two blocks, the bottom bar and a button
/// that opens the message box. A press prints "pressed <name>".
class WidgetGalleryState : public Group {
public:
    static std::shared_ptr<WidgetGalleryState> create();

    std::shared_ptr<HorizontalSlider> slider;
    /// The box the "POPUP" button opened last, while it shows.
    std::shared_ptr<ModalPopup> popup;

private:
    void build();
};

} // namespace zm
