#include "states/OverlayState.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/ScreenInfo.hpp"
#include "core/SvgLoader.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "data/SvgArtNames.hpp"
#include "objects/MultilineString.hpp"
#include "states/PanelArt.hpp"
#include "states/PlayState.hpp"
#include "states/WaveDisplay.hpp"

#include <algorithm>

namespace zm {

namespace {

/// The pictures are drawn for a portrait screen of this size.
constexpr double kPictureWidth = 768.0;
constexpr double kPictureHeight = 1024.0;
/// Words that do not fit on their card are drawn this much smaller each time, so many times at most.
constexpr double kShrinkStep = 0.9;
constexpr int kMaxShrinks = 12;
constexpr double kDimAlpha = 255.0 * 0.5;
/// The play screen's buttons draw on the top layer: the card's words go there too, after them.
constexpr int kTextLayer = 2;

/// A text of spaces and line breaks only draws nothing: the card then lays out as one without a text.
bool isBlank(const std::string& words) {
    return std::all_of(words.begin(), words.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

std::shared_ptr<Vec2> fixedOnScreen() {
    return std::make_shared<Vec2>(0.0, 0.0);
}

/// The shade of words in colour c: black under light words, white under dark ones.
DataColor shadeOf(const DataColor& c) {
    constexpr double kHalf = 127.5;
    const double luma = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    return luma < kHalf ? DataColor{255.0, 255.0, 255.0} : DataColor{0.0, 0.0, 0.0};
}

/// Every line of the words is at most width wide, and a text that was given shows lines.
bool fitsAcross(const CardWords& block, double width) {
    if (!block) {
        return true;
    }
    const auto& lines = block.words->lines->members;
    if (lines.empty()) {
        return false;
    }
    return std::all_of(lines.begin(), lines.end(), [width](const std::shared_ptr<SceneNode>& line) {
        return static_cast<const StringObject&>(*line).w <= width;
    });
}

/// From the block's top to its last line's foot: more than its height, which leaves out the space between lines.
double drawnHeight(const CardWords& block) {
    if (!block || block.words->lines->members.empty()) {
        return 0.0;
    }
    const auto& last = static_cast<const StringObject&>(*block.words->lines->members.back());
    return last.pos.y + last.h - block.words->pos.y;
}

} // namespace

void CardWords::setPosition(double x, double y) {
    // Both blocks were built and centred at the origin: the first setPosition moves their lines by the full amount.
    const double offset = OverlayState::kShadeOffset * rt().screen.r_scale;
    shade->setPosition(x + offset, y + offset);
    words->setPosition(x, y);
}

OverlayState::OverlayState(const StoryCard& card, Group& owner, CardSetting setting)
    : pictures({}, AnimationOptions{card.aniRate}), owner_(&owner), removedByTouch_(setting.removedByTouch) {
    dim = add(makeBlackout());
    dim->setColor(0.0, 0.0, 0.0, kDimAlpha);
    addPictures(card, setting);
    const std::string words = setting.customRooms ? std::string(kCustomRoomsNotice) : card.text;
    const std::string textWords = isBlank(words) ? std::string() : words;
    const std::string titleWords = card.title.value_or(setting.fallbackTitle);
    const DataColor colour = card.textColor.value_or(DataColor{255.0, 255.0, 255.0});
    if (wordCard) {
        fitWordsOnCard(textWords, titleWords, colour);
    } else {
        const double width = rt().quibG->camera->w - 2.0 * kSideMargin * rt().screen.r_scale;
        if (!textWords.empty()) {
            text = makeWords(textWords, width, kTextSize, kTextLineHeight, colour);
            addWords(text);
        }
        title = makeWords(titleWords, width, kTitleSize, 1.0, colour);
        addWords(title);
        placeWords(setting);
    }
    update();
}

std::shared_ptr<OverlayState> OverlayState::forLevel(PlayState& level) {
    const LevelRecord& record = *level.waveData;
    const Runtime& runtime = rt();
    const StoryCard card = runtime.data ? runtime.data->storyCards.cardFor(record.filename) : StoryCard{};
    CardSetting setting;
    setting.fallbackTitle = record.name;
    if (level.waveController && level.waveController->blockCam) {
        setting.waveBarTop = level.waveController->blockCam->pos.y;
    }
    setting.customRooms = level.customDraft;
    return std::make_shared<OverlayState>(card, level, std::move(setting));
}

void OverlayState::addPictures(const StoryCard& card, const CardSetting& setting) {
    const Camera& main = *rt().quibG->camera;
    const double height = setting.pictureBottom.value_or(main.h);
    const double scale = height / kPictureHeight;
    for (const std::string& name : card.img) {
        auto art = SvgLoader(std::string(svg_root) + svgart::storyPicture(name), false, std::nullopt, true);
        if (art) {
            art->scale(scale, scale);
            art->setScrollFactor(0.0, 0.0);
            pictures.frames.push_back(std::move(art));
        }
    }
    if (pictures.frames.empty()) {
        return;
    }
    const double w = kPictureWidth * scale;
    picture = add(std::make_shared<Object>((main.w - w) / 2.0, 0.0, w, height));
    picture->drawType = DrawType::Svg;
    picture->setScrollFactor(fixedOnScreen());
    const auto& boxes = pictures.frames.front()->id;
    if (const auto card = boxes.find(std::string(svgart::box::words)); card != boxes.end()) {
        const IdBox& b = card->second;
        wordCard.emplace(picture->pos.x + b.minX * scale, picture->pos.y + b.minY * scale, (b.maxX - b.minX) * scale,
                         (b.maxY - b.minY) * scale);
    }
}

CardWords OverlayState::makeWords(const std::string& words, double width, double size, double lineHeight,
                                  const DataColor& colour) {
    const auto block = [&](const DataColor& c) {
        auto lines =
            std::make_shared<MultilineString>(0.0, 0.0, width, words, std::string(kDefaultFont), size, lineHeight);
        lines->setScrollFactor(fixedOnScreen());
        lines->setLayer(kTextLayer);
        lines->setColor(c.r, c.g, c.b);
        lines->center();
        return lines;
    };
    CardWords out;
    out.shade = block(shadeOf(colour));
    out.words = block(colour);
    return out;
}

void OverlayState::addWords(const CardWords& words) {
    add(words.shade);
    add(words.words);
}

void OverlayState::fitWordsOnCard(const std::string& textWords, const std::string& titleWords,
                                  const DataColor& colour) {
    // The picture's own unit: the screen's at 4:3, where the picture fills the height.
    const double unit = picture->h / kDesignHeight;
    const double toTextSize = unit / rt().screen.r_scale;
    const double pad = kCardPadding * unit;
    const Rectangle inner(wordCard->pos.x + pad, wordCard->pos.y + pad, wordCard->w - 2.0 * pad,
                          wordCard->h - 2.0 * pad);
    // Long words get smaller until they fit on the card.
    double shrink = 1.0;
    double gap = 0.0;
    double height = 0.0;
    for (int attempt = 0;; ++attempt, shrink *= kShrinkStep) {
        text = textWords.empty()
                   ? CardWords{}
                   : makeWords(textWords, inner.w, kTextSize * shrink * toTextSize, kTextLineHeight, colour);
        title = makeWords(titleWords, inner.w, kTitleSize * shrink * toTextSize, 1.0, colour);
        gap = text ? kTextBelowTitle * shrink * unit : 0.0;
        height = drawnHeight(title) + gap + drawnHeight(text);
        const bool fits = fitsAcross(title, inner.w) && fitsAcross(text, inner.w) && height <= inner.h;
        if (fits || attempt == kMaxShrinks) {
            break;
        }
    }
    if (text) {
        addWords(text);
    }
    addWords(title);
    const double top = inner.pos.y + std::max(0.0, (inner.h - height) / 2.0);
    title.setPosition(inner.pos.x, top);
    if (text) {
        text.setPosition(inner.pos.x, top + drawnHeight(title) + gap);
    }
}

void OverlayState::placeWords(const CardSetting& setting) {
    const double r = rt().screen.r_scale;
    const double screenH = rt().quibG->camera->h;
    if (!text) {
        title.setPosition(kSideMargin * r, screenH / 4.0 - title.words->h / 2.0);
        return;
    }
    double titleTop = setting.waveBarTop.value_or(kBarTopWithoutBar * r) + kTitleBelowBar * r;
    const double textGap = title.words->h + kTextBelowTitle * r;
    // On a screen too short for the words they move up, as far as the top edge, rather than run off the bottom.
    const double overrun = titleTop + textGap + text.words->h - setting.wordsBottom.value_or(screenH);
    titleTop -= std::clamp(overrun, 0.0, titleTop);
    title.setPosition(kSideMargin * r, titleTop);
    text.setPosition(kSideMargin * r, titleTop + textGap);
}

void OverlayState::update() {
    if (picture) {
        picture->svg = pictures.getSprite();
    }
}

bool OverlayState::touchDown(double /*x*/, double /*y*/, int /*id*/) {
    if (!removedByTouch_) {
        return true;
    }
    owner_->remove(shared_from_this());
    return false;
}

} // namespace zm
