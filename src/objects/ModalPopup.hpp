#pragma once

#include "core/Group.hpp"
#include "objects/Button.hpp"
#include "objects/MultilineString.hpp"
#include "objects/RoundedButton.hpp"

#include <functional>
#include <memory>
#include <string>

namespace zm {

/// A message box over everything: the screen dimmed, a rounded panel as tall as its text, and either one
/// "button_ok.png" that closes it (type "ok") or "button_cancel.png" (closes it and calls onCancel) and
/// "button_buy.png" (calls onConfirm). It swallows every touch, so nothing beneath it hears one. Shown
/// with the screen holder's displayModal. The dimming, panel and text go on the layer of stretched sprites (the
/// text's glyphs can go nowhere else), in queue order over the screens beneath; the buttons on kLayer, the top.
class ModalPopup : public Group {
public:
    static constexpr int kLayer = 2;

    std::shared_ptr<MultilineString> body;
    std::shared_ptr<RoundedRect> box;
    /// The ok button, or the cancel button.
    std::shared_ptr<Button> first;
    /// The confirm button; null for type "ok".
    std::shared_ptr<Button> confirm;

    ModalPopup(const std::string& text, std::function<void()> onConfirm, const std::string& type,
               std::function<void()> onCancel);

    /// Lays the panel out around the text and the buttons at its bottom, then queues it all.
    void draw() override;
    bool touchDown(double x, double y, int id) override;
    bool touchMoved(double x, double y, int id) override;
    bool touchUp(double x, double y, int id) override;

private:
    void layOut();
};

} // namespace zm
