#pragma once

#include "core/AnimationModel.hpp"
#include "core/Group.hpp"
#include "core/Rectangle.hpp"
#include "data/StoryCards.hpp"
#include "engine/ObjectGroup.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zm {

class MultilineString;
class Object;
class PlayState;

/// Shown in place of a card's text when the level's offered rooms were customised.
inline constexpr std::string_view kCustomRoomsNotice = "Custom room mode enabled! High Scores will not be saved.";

/// What a card reads of the screen it lies over.
struct CardSetting {
    std::string fallbackTitle;        ///< the title when the record has none: the level's display name
    std::optional<double> waveBarTop; ///< top edge of the owner's wave bar in window pixels; none without a bar
    bool customRooms = false;         ///< the notice replaces the record's text
    bool removedByTouch = true;       ///< false: the card stays until its owner goes
    /// Window pixels: the words are lifted (as far as the top edge) when they would reach below; the screen's
    /// bottom edge by default. Only a card without pictures reads it.
    std::optional<double> wordsBottom;
    /// Window pixels: the pictures are scaled to end here; the screen's bottom edge by default.
    std::optional<double> pictureBottom;
};

/// One block of a card's words over its shade: the same words in the contrasting colour, a little down and to
/// the right, so that they read over the light and the dark parts of a picture alike.
struct CardWords {
    std::shared_ptr<MultilineString> shade;
    std::shared_ptr<MultilineString> words; ///< null when the card shows no such words
    explicit operator bool() const { return words != nullptr; }
    /// Puts the words' top-left corner at (x, y) in window pixels, the shade just beside; call once.
    void setPosition(double x, double y);
};

/// The story card over a screen: a dimmed screen, the card's pictures in turn, its title and its text, all
/// fixed on screen. On a level it lies over the running play screen as its last member and goes with the
/// first touch, which nothing below it sees. It takes neither keys nor the beat.
class OverlayState : public Group {
public:
    /// owner: the group the card is (or will be) a member of; it outlives the card. Pictures that cannot be
    /// read are left out of the animation (the loader has said which).
    OverlayState(const StoryCard& card, Group& owner, CardSetting setting);

    /// The card of level's short id from the story-card table (or an empty card titled with the level's name),
    /// placed under the level's wave bar and showing the custom-room notice when the level's rooms were
    /// customised. The caller adds it to the level.
    static std::shared_ptr<OverlayState> forLevel(PlayState& level);

    /// Full-screen black at half alpha.
    std::shared_ptr<Object> dim;
    /// The current picture, scaled to the screen height and centred across; null when the card has none.
    std::shared_ptr<Object> picture;
    /// The picture's card that the title and text lie on, in window pixels; none without pictures.
    std::optional<Rectangle> wordCard;
    /// The pictures in turn, looping at the card's rate.
    AnimationModel<std::shared_ptr<ObjectGroup>> pictures;
    /// Empty when the card shows no text.
    CardWords text;
    CardWords title;

    /// Shows the animation's current picture; the members take no update of their own.
    void update() override;
    /// Removes the card from its owner and consumes the touch, unless the card stays put.
    bool touchDown(double x, double y, int id) override;

    /// Text size, line height and side margin (design units) of both blocks; the title's size.
    static constexpr double kTextSize = 0.4;
    static constexpr double kTextLineHeight = 1.4;
    static constexpr double kTitleSize = 0.6;
    static constexpr double kSideMargin = 40.0;
    /// Design units: from the wave bar's top to the title's, the bar's top when there is none, and from the
    /// title's bottom to the text's top.
    static constexpr double kTitleBelowBar = 30.0;
    static constexpr double kBarTopWithoutBar = 40.0;
    static constexpr double kTextBelowTitle = 20.0;
    /// Design units from the words to their shade, across and down.
    static constexpr double kShadeOffset = 0.5;
    /// Design units of the picture between its word card's edge and the words.
    static constexpr double kCardPadding = 8.0;

private:
    void addPictures(const StoryCard& card, const CardSetting& setting);
    static CardWords makeWords(const std::string& words, double width, double size, double lineHeight,
                               const DataColor& colour);
    void addWords(const CardWords& words);
    void placeWords(const CardSetting& setting);
    void fitWordsOnCard(const std::string& textWords, const std::string& titleWords, const DataColor& colour);

    Group* owner_;
    bool removedByTouch_;
};

} // namespace zm
