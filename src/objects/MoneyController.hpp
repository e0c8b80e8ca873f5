#pragma once

#include "core/Group.hpp"
#include "core/Object.hpp"
#include "core/SvgLoader.hpp"

#include <memory>
#include <optional>

namespace zm {

class PauseState;
class PlayState;
class StringObject;

/// The level's money and the play screen's fixed interface: the top bar art with its pause region, the wave
/// bar's frame and the money box with the amount and a dollar sign at the bar's right end. It makes the
/// level's pause screen and lets escape open it while the play screen is current.
class MoneyController : public Group {
public:
    /// Escape.
    static constexpr int kPauseKey = 27;

    /// amt: the starting money; parent: the play screen, which must outlive the controller.
    MoneyController(double amt, PlayState* parent);
    ~MoneyController() override;

    PlayState* parent;
    double money;
    /// The top bar art over the whole screen, fixed to it.
    std::shared_ptr<Object> interface;
    /// The wave bar's background from the top bar's box "waveBg"; the wave schedule adds it to its own group.
    std::shared_ptr<Object> waveBg;
    /// The bottom edge of the top bar art, in screen pixels (0 without the art).
    double topBarBottom = 0.0;
    /// The money box art over the whole screen, fixed to it, placed in the top bar's box "moneyslot"; in the
    /// lower right when the top bar has no such box.
    std::shared_ptr<Object> moneyDisplaySvg;
    /// Right edge, top and height of the money box art's box "moneybox", in screen pixels.
    double moneyboxX = 0.0;
    double moneyboxY = 0.0;
    double moneyboxH = 0.0;
    std::shared_ptr<StringObject> moneyDisplay;
    std::shared_ptr<Object> dollarSign;
    /// The level's pause screen, made once; null until the level's screens provide one.
    std::shared_ptr<PauseState> pauseState;
    /// The controller's operations by top bar box id.
    SvgCallbacks callbacks;

    double getAmount() const { return money; }
    /// Stores the money and shows its floor, right-aligned in the money box and centred on its middle.
    void setAmount(double amount);
    /// Subscribes escape to open the pause screen.
    void setKeyInput();
    /// Drops the escape subscription (the win, lose and pause screens take over).
    void unsubscribeKeyInput();
    /// Opens the pause screen, when there is one, and tells it that it is shown.
    void pausebutton_callback();

private:
    void buildTopBar(const std::string& worldId);
    void buildMoneyBox(const std::string& worldId);
    /// The top bar's box "moneyslot" in screen pixels, when the art has one.
    std::optional<IdBox> moneySlot_;
    /// Keys the escape subscription; it dies with the controller.
    std::shared_ptr<int> keyOwner_ = std::make_shared<int>(0);
};

} // namespace zm
