/*
 * Reads the story-card table into a map from key to card. load fetches the table, fromRecord walks
 * its entries, and readCard checks one card at a time. A card with unusable pictures or text is
 * dropped, whereas a bad colour, title or rate costs only that setting. Lookups then come in two
 * forms: find points at the stored card and cardFor returns a copy.
 */
#include "data/StoryCards.hpp"

#include <cmath>

namespace zm {

namespace {

std::optional<StoryCard> readCard(const Record& record, const std::string& where, DataLog& log) {
    StoryCard card;
    const Value& text = record.get("text");
    auto img = textListOf(record.get("img"));
    // An absent text is accepted, but one of another type is not. The picture list has no such
    // allowance: without a readable list the card is refused.
    if ((!text.isNil() && !text.isText()) || !img) {
        log.warn(where + ": skipped, it needs a list of pictures and a text");
        return std::nullopt;
    }
    card.text = std::string(text.asText());
    card.img = std::move(*img);
    // The has test keeps an absent colour silent, so only a colour that is present but unreadable
    // gives a warning.
    if (record.has("textColor")) {
        card.textColor = colorOf(record.get("textColor"));
        if (!card.textColor) {
            log.warn(where + ": \"textColor\" is not a colour; the text shows white");
        }
    }
    // A title that is not text is left out without a warning, just as if it were absent.
    if (auto title = textOf(record.get("title"))) {
        card.title = std::move(*title);
    }
    if (const Value& rate = record.get("aniRate"); !rate.isNil()) {
        // Zero, negative and non-finite rates are refused and the default of 200 stays, so aniRate
        // is above 0 in every card read here.
        if (rate.isNumber() && std::isfinite(rate.asNumber()) && rate.asNumber() > 0.0) {
            card.aniRate = rate.asNumber();
        } else {
            log.warn(where + ": \"aniRate\" is not a positive number of milliseconds");
        }
    }
    return card;
}

} // namespace

DataResult<StoryCards> StoryCards::load(std::string_view bundleRoot) {
    DataResult<StoryCards> result;
    const std::string path = levelDataPath(bundleRoot, "overlay_data");
    DataResult<TableText> file = readDataFile(path);
    if (!file) {
        result.error = std::move(file.error);
        return result;
    }
    const RecordPtr table = definedTable(*file.value, "overlay_data");
    if (!table) {
        result.error = path + ": defines no table overlay_data";
        return result;
    }
    DataLog log;
    result.value = fromRecord(*table, log);
    result.warnings = log.take();
    return result;
}

StoryCards StoryCards::fromRecord(const Record& table, DataLog& log) {
    StoryCards cards;
    for (const auto& [key, value] : table.keyed()) {
        const RecordPtr record = value.asRecord();
        if (!key.isText() || !record) {
            log.warn("overlay_data: skipped an entry that is not a key and a card");
            continue;
        }
        const std::string name(key.asText());
        if (auto card = readCard(*record, "overlay_data \"" + name + "\"", log)) {
            cards.cards_.emplace(name, std::move(*card));
        }
    }
    return cards;
}

// The pointer leads into the map, so it is good only as long as this StoryCards object is.
const StoryCard* StoryCards::find(std::string_view key) const {
    const auto it = cards_.find(key);
    return it == cards_.end() ? nullptr : &it->second;
}

// Returns a copy, so the caller may keep or change it and needs no null check.
StoryCard StoryCards::cardFor(std::string_view key) const {
    const StoryCard* card = find(key);
    return card ? *card : StoryCard{};
}

} // namespace zm
