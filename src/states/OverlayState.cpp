#include "states/OverlayState.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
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

} // namespace

OverlayState::OverlayState(const StoryCard& card, Group& owner, CardSetting setting)
    : pictures({}, AnimationOptions{card.aniRate}), owner_(&owner), removedByTouch_(setting.removedByTouch) {
    dim = add(makeBlackout());
    dim->setColor(0.0, 0.0, 0.0, kDimAlpha);
    addPictures(card);
    const std::string words = setting.customRooms ? std::string(kCustomRoomsNotice) : card.text;
    if (!isBlank(words)) {
        text = addBlock(words, kTextSize, kTextLineHeight, card.textColor);
    }
    title = addBlock(card.title.value_or(setting.fallbackTitle), kTitleSize, 1.0, card.textColor);
    placeBlocks(setting.waveBarTop);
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

void OverlayState::addPictures(const StoryCard& card) {
    const Camera& main = *rt().quibG->camera;
    const double scale = main.h / kPictureHeight;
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
    picture = add(std::make_shared<Object>((main.w - w) / 2.0, 0.0, w, main.h));
    picture->drawType = DrawType::Svg;
    picture->setScrollFactor(fixedOnScreen());
}

std::shared_ptr<MultilineString> OverlayState::addBlock(const std::string& words, double size, double lineHeight,
                                                        const std::optional<DataColor>& color) {
    const double width = rt().quibG->camera->w - 2.0 * kSideMargin * rt().screen.r_scale;
    auto block =
        add(std::make_shared<MultilineString>(0.0, 0.0, width, words, std::string(kDefaultFont), size, lineHeight));
    block->setScrollFactor(fixedOnScreen());
    block->setLayer(kTextLayer);
    const DataColor c = color.value_or(DataColor{255.0, 255.0, 255.0});
    block->setColor(c.r, c.g, c.b);
    block->center();
    return block;
}

void OverlayState::placeBlocks(const std::optional<double>& waveBarTop) {
    // The blocks were built and centred at the origin: the first setPosition moves their lines by the full amount.
    const double r = rt().screen.r_scale;
    const double left = kSideMargin * r;
    if (!text) {
        title->setPosition(left, rt().quibG->camera->h / 4.0 - title->h / 2.0);
        return;
    }
    const double titleTop = waveBarTop.value_or(kBarTopWithoutBar * r) + kTitleBelowBar * r;
    title->setPosition(left, titleTop);
    text->setPosition(left, titleTop + title->h + kTextBelowTitle * r);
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
