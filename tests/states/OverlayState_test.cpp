/*
 * Tests the story card that lies over a level when it opens: which of title, text and picture it
 * shows, where they stand, their colours, the cycling of the pictures and the touch that removes
 * it. Most tests open a level through CardedLevel and examine the card the PlayState made. Two
 * build an OverlayState directly from a hand-made StoryCard, which allows pictures without a level
 * or text without a picture. Positions are compared with the main camera's size and with r_scale,
 * so they hold for the scaled window.
 */
#include "states/OverlayState.hpp"

#include "core/Camera.hpp"
#include "data/SvgArtNames.hpp"
#include "objects/MultilineString.hpp"
#include "states/EndScreenFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::EndScreenFixture;

/// A level opened with its story card over it. The space has no glyph, as in the game's atlas: it separates
/// the words of a wrapped text.
struct CardedLevel : EndScreenFixture {
    // Code 32 is the space. It is erased in the constructor, before open lays out any text.
    CardedLevel() { scene.runtime.sprites["tiles"].erase("32_market_deco_60.png"); }
    // Keeps the level in the fixture and returns its card. A failed EXPECT does not stop the test
    // and the result may then be null, so callers assert it before use.
    std::shared_ptr<OverlayState> open(std::shared_ptr<LevelRecord> record) {
        // The qualified name is needed because the overloads here hide the base's open.
        level = EndScreenFixture::open(std::move(record), defaultLevelScreens());
        auto card = std::dynamic_pointer_cast<OverlayState>(level->storyCard);
        EXPECT_TRUE(card);
        EXPECT_EQ(level->members.back(), level->storyCard);
        return card;
    }
    std::shared_ptr<OverlayState> open(const std::string& shortId) { return open(record(shortId)); }

    double r() const { return scene.runtime.screen.r_scale; }
    const Camera& camera() const { return *scene.runtime.quibG->camera; }
};

// The text of the block's first line, or an empty string for a block without lines. The cast
// relies on the members of lines being StringObjects.
std::string firstLine(const MultilineString& block) {
    return block.lines->members.empty() ? "" : static_cast<const StringObject&>(*block.lines->members[0]).string;
}

TEST(StoryCard, ACardWithoutVisibleTextShowsOnlyTheLevelNameAtAQuarterOfTheHeight) {
    // No entry at all, a text of one space, an empty text.
    for (const std::string id : {"9_9", "2_4", "3_3"}) {
        CardedLevel play;
        // There is no level 9_9 to load, so level 1_1 is opened under that filename, which leads
        // to no card entry.
        auto record = play.record(id == "9_9" ? "1_1" : id);
        record->filename = id;
        const auto card = play.open(record);
        ASSERT_TRUE(card) << id;
        EXPECT_FALSE(card->picture) << id;
        EXPECT_FALSE(card->text) << id;
        ASSERT_TRUE(card->title) << id;
        // A wrapped line keeps the blank after its last word, hence the added space.
        EXPECT_EQ(firstLine(*card->title.words), record->name + " ") << id;
        EXPECT_GT(card->title.words->h, 0.0) << id;
        // The middle of the title, not its top, lies at a quarter of the height: 150 for a camera
        // 600 high.
        EXPECT_DOUBLE_EQ(card->title.words->pos.y + card->title.words->h / 2.0, play.camera().h / 4.0) << id;
        const auto& line = static_cast<const StringObject&>(*card->title.words->lines->members[0]);
        EXPECT_DOUBLE_EQ(line.pos.y, card->title.words->pos.y) << id; // the lines went where the block went
        // The tolerance is half the line's own width, so the line only has to cover the middle of
        // the camera.
        EXPECT_NEAR(line.pos.x + line.w / 2.0, play.camera().w / 2.0, line.w / 2.0) << id;
    }
}

TEST(StoryCard, ThreePicturesCycleEveryTwoHundredMilliseconds) {
    EndScreenFixture play;
    // An empty group takes the place of the level as the card's owner.
    Group owner;
    StoryCard record;
    record.img = {"level_overlay_1_1", "level_overlay_1_2", "level_overlay_1_3"};
    OverlayState card(record, owner, {});
    ASSERT_EQ(card.pictures.frames.size(), 3u);
    ASSERT_TRUE(card.picture);
    const Camera& main = *play.scene.runtime.quibG->camera;
    // The 768 x 1024 picture is scaled to the camera's height and centred. With a camera of 800 x
    // 600 it is 450 wide and starts at x = 175.
    const double width = 768.0 * main.h / 1024.0;
    EXPECT_DOUBLE_EQ(card.picture->pos.x, (main.w - width) / 2.0);
    EXPECT_DOUBLE_EQ(card.picture->pos.y, 0.0);
    // Two whole cycles in frames of 1/60 s: frame k is shown from 0.2 k to 0.2 (k + 1) s of each cycle.
    double shown = 0.0;
    int changes = 0;
    auto last = card.picture->svg;
    EXPECT_EQ(last, card.pictures.frames[0]);
    for (int frame = 1; frame <= 70; ++frame) {
        // The clock moves before the update, so the card chooses its picture for the new time.
        play.scene.step(1.0 / 60.0);
        card.update();
        shown = frame / 60.0;
        if (card.picture->svg != last) {
            ++changes;
            last = card.picture->svg;
            // Change n shows picture n % 3, so the third change returns to picture 0.
            const int expected = changes % 3;
            EXPECT_EQ(last, card.pictures.frames[static_cast<std::size_t>(expected)]) << shown;
            // A change can only be seen at a frame, so it may show up to 1/60 s after its due
            // time.
            EXPECT_NEAR(shown, 0.2 * changes, 1.0 / 60.0 + 1e-9) << changes;
        }
    }
    // 70 frames last about 1.17 s, just short of the sixth change at 1.2 s.
    EXPECT_EQ(changes, 5); // 0.2, 0.4, 0.6 (back to the first), 0.8, 1.0 s
}

TEST(StoryCard, TextColourColoursTitleAndTextElseBothAreWhite) {
    struct Case {
        std::string level;
        Tint colour;
        Tint shade; ///< the words' contrasting shade
        std::size_t pictures;
    };
    const Tint black{0, 0, 0, 255};
    const Tint white{255, 255, 255, 255};
    // Level 1_0 sets its own text colour and has 13 pictures; 1_1 leaves the colour at white and
    // has one.
    for (const Case& c : {Case{"1_0", black, white, 13}, Case{"1_1", white, black, 1}}) {
        CardedLevel play;
        const auto card = play.open(c.level);
        ASSERT_TRUE(card && card->text) << c.level;
        EXPECT_EQ(card->pictures.frames.size(), c.pictures) << c.level;
        EXPECT_DOUBLE_EQ(card->pictures.rate, 200.0) << c.level;
        for (const CardWords* block : {&card->title, &card->text}) {
            EXPECT_EQ(*block->words->tint, c.colour) << c.level;
            ASSERT_FALSE(block->words->lines->members.empty()) << c.level;
            // The lines are objects with their own tints, so the block's colour has to be passed
            // on to them.
            EXPECT_EQ(*static_cast<const StringObject&>(*block->words->lines->members[0]).tint, c.colour) << c.level;
            EXPECT_EQ(*block->shade->tint, c.shade) << c.level;
            const double offset = 0.5 * play.r();
            // The shade repeats the words half an r_scale unit to the right and down, and has to
            // move whenever they do.
            EXPECT_EQ(block->shade->pos, Vec2(block->words->pos.x + offset, block->words->pos.y + offset)) << c.level;
            EXPECT_EQ(block->shade->string, block->words->string) << c.level;
        }
    }
}

TEST(StoryCard, TitleAndTextLieOnThePicturesCardAboveThePostcard) {
    CardedLevel play;
    const auto card = play.open("1_1");
    ASSERT_TRUE(card && card->text && card->picture && card->wordCard);
    // The card is the picture's "words" box, scaled with the picture: 688 x 420 of 768 x 1024 from (40, 40).
    const double scale = play.camera().h / 1024.0;
    EXPECT_NEAR(card->wordCard->pos.x, card->picture->pos.x + 40.0 * scale, 1e-6);
    EXPECT_NEAR(card->wordCard->pos.y, 40.0 * scale, 1e-6);
    EXPECT_NEAR(card->wordCard->w, 688.0 * scale, 1e-6);
    EXPECT_NEAR(card->wordCard->h, 420.0 * scale, 1e-6);
    test::expectLinesInside(card->title, *card->wordCard, "title");
    test::expectLinesInside(card->text, *card->wordCard, "text");
    EXPECT_GT(card->text.words->lines->members.size(), 1u); // the monologue wraps
    // The text starts strictly below the title's lower edge, so the two cannot overlap.
    EXPECT_GT(card->text.words->pos.y, card->title.words->pos.y + card->title.words->h);
}

TEST(StoryCard, WordsWithoutAPictureHangBelowTheWaveBar) {
    CardedLevel play;
    // Opens the level first because the card built below needs it as its owner.
    ASSERT_TRUE(play.open("1_1"));
    StoryCard record;
    // Only the text is copied, so the new record has neither pictures nor a title and the fallback
    // title is used.
    record.text = play.scene.runtime.data->storyCards.cardFor("1_1").text;
    CardSetting setting;
    setting.waveBarTop = 17.0;
    setting.fallbackTitle = "Clean Rooms";
    OverlayState card(record, *play.level, setting);
    ASSERT_TRUE(card.text);
    EXPECT_FALSE(card.wordCard);
    // Without a picture the title hangs 30 r_scale units below the wave bar's top, here 17, and
    // the text follows 20 units below the title.
    EXPECT_DOUBLE_EQ(card.title.words->pos.y, 17.0 + 30.0 * play.r());
    EXPECT_DOUBLE_EQ(card.text.words->pos.y, card.title.words->pos.y + card.title.words->h + 20.0 * play.r());
    EXPECT_GT(card.text.words->lines->members.size(), 1u);
    const double margin = 40.0 * play.r();
    // The lines must keep a margin of 40 units on both sides, so they have 80 units less than the
    // camera's width.
    test::expectLinesInside(card.text, Rectangle(margin, 0.0, play.camera().w - 2.0 * margin, play.camera().h), "text");
}

TEST(StoryCard, CustomisedRoomsShowTheNoticeInPlaceOfTheText) {
    for (const std::string id : {"1_1", "3_3"}) {
        CardedLevel play;
        auto record = play.record(id);
        // Flipping one room makes the record's rooms differ from what the level offers, which
        // marks the draft as customised.
        record->rooms["RoomShooter"] = !record->offers("RoomShooter");
        const auto card = play.open(record);
        ASSERT_TRUE(play.level->customDraft) << id;
        ASSERT_TRUE(card && card->text) << id;
        EXPECT_EQ(card->text.words->string, kCustomRoomsNotice) << id;
        if (card->wordCard) {
            test::expectLinesInside(card->text, *card->wordCard, id);
        } else {
            // Uncustomised, level 3_3 has no text and its title stands at a quarter of the height.
            // The notice gives it a text, so the title moves up under the wave bar.
            EXPECT_DOUBLE_EQ(card->title.words->pos.y, play.level->waveController->blockCam->pos.y + 30.0 * play.r())
                << id;
        }
    }
}

TEST(StoryCard, TheFirstTouchRemovesTheCardAndNothingBelowSeesIt) {
    // Level 1_0 at 800 x 600: its one room button is centred along the bottom; (550, 282) is beside the hotel.
    struct Case {
        std::string name;
        Vec2 down;
        Vec2 move;
    };
    for (const Case& c :
         {Case{"on the room button", {400, 512}, {550, 282}}, Case{"in the sky", {400, 100}, {300, 200}}}) {
        CardedLevel play;
        const auto card = play.open("1_0");
        PlayState& level = *play.level;
        // A copy, not a reference, so that it can be compared after the camera has moved.
        const Vec2 scroll = play.camera().scroll;
        const auto drag = [&] {
            play.scene.runtime.mainState->touchDown(c.down.x, c.down.y, 0);
            play.scene.runtime.mainState->touchMoved(c.move.x, c.move.y, 0);
            play.scene.runtime.mainState->touchMoved(c.move.x, c.move.y, 0);
            play.scene.runtime.mainState->touchUp(c.move.x, c.move.y, 0);
        };
        // The card takes the whole gesture: although it is gone from the members afterwards, the
        // moves and the release must not build a room, start the waves or scroll the camera.
        drag();
        EXPECT_EQ(std::find(level.members.begin(), level.members.end(), card), level.members.end()) << c.name;
        EXPECT_FALSE(level.newType) << c.name;
        EXPECT_FALSE(level.fingerBlock) << c.name;
        EXPECT_EQ(level.rooms->members.size(), 1u) << c.name;
        EXPECT_FALSE(level.waveController->started) << c.name;
        EXPECT_EQ(play.camera().scroll, scroll) << c.name;
        drag(); // the level itself now answers
        // The same gesture now builds a room from the button or scrolls from the sky. This shows
        // that the first drag was held back by the card and was not without effect anyway.
        EXPECT_TRUE(level.rooms->members.size() > 1u || play.camera().scroll != scroll) << c.name;
    }
}

} // namespace
} // namespace zm
