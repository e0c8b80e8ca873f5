/*
 * Builds the paths of the bundled data files, reads them, and converts their loosely typed values
 * into C++ ones. readDataFile() yields a parsed table, definedTable() picks the record of interest
 * from it, and textOf(), colorOf() and textListOf() check single values. A value of the wrong
 * shape gives nullopt, leaving the caller to decide whether to skip it.
 */
#include "data/DataFiles.hpp"

#include "engine/RegularFile.hpp"

#include <cstdio>

namespace zm {

namespace {

std::string underBundle(std::string_view bundleRoot, std::string_view folder, std::string_view file) {
    std::string path(bundleRoot);
    // Adds a slash only where one is lacking, so "app" and "app/" give the same path. An empty
    // root stays empty, which makes the path relative.
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += folder;
    path += file;
    return path;
}

} // namespace

std::string levelDataPath(std::string_view bundleRoot, std::string_view name) {
    return underBundle(bundleRoot, "zellMorvo_/assets/levelData/", name) + std::string(kDataExtension);
}

std::string particleDataPath(std::string_view bundleRoot, std::string_view fileName) {
    return underBundle(bundleRoot, "zellMorvo_/assets/particleData/", fileName);
}

void DataLog::warn(std::string line) {
    // The line is passed as an argument, not as the format, so a percent sign in it prints
    // unchanged. Printing must come before the move below, which gives the text away.
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    lines_.push_back(std::move(line));
}

DataResult<TableText> readDataFile(const std::string& path, const ReadLimits& limits) {
    DataResult<TableText> result;
    FileBytes file = readRegularFile(path, limits.maxBytes);
    if (!file) {
        result.error = std::move(file.reason);
        return result;
    }
    // The same limits bound both the bytes read and the parse.
    ReadResult read = readTableLiteral(*file.bytes, limits);
    if (!read) {
        result.error = path + ": " + read.error;
        return result;
    }
    result.value = std::move(*read.text);
    return result;
}

RecordPtr definedTable(const TableText& text, std::string_view globalName) {
    if (const Value& named = text.global(globalName); named.isRecord()) {
        return named.asRecord();
    }
    return text.value.asRecord();
}

std::optional<std::string> textOf(const Value& value) {
    if (!value.isText()) {
        return std::nullopt;
    }
    return std::string(value.asText());
}

std::optional<DataColor> colorOf(const Value& value) {
    const RecordPtr list = value.asRecord();
    // size() must equal length(), so a record with entries beyond its list part is refused.
    if (!list || list->length() < 3 || list->length() > 4 || list->size() != list->length()) {
        return std::nullopt;
    }
    // Alpha starts at 255 and is overwritten only by a fourth number: {10, 20, 30} becomes (10,
    // 20, 30, 255).
    double channels[4] = {0.0, 0.0, 0.0, 255.0};
    for (std::size_t i = 1; i <= list->length(); ++i) {
        if (!list->at(i).isNumber()) {
            return std::nullopt;
        }
        // Record positions start at 1 and array indexes at 0, hence i - 1.
        channels[i - 1] = list->at(i).asNumber();
    }
    return DataColor{channels[0], channels[1], channels[2], channels[3]};
}

// One item that is not text rejects the whole list. An empty record passes and gives an empty
// vector, so callers that need entries must check for that.
std::optional<std::vector<std::string>> textListOf(const Value& value) {
    const RecordPtr list = value.asRecord();
    if (!list || list->size() != list->length()) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const Value& item : list->items()) {
        if (!item.isText()) {
            return std::nullopt;
        }
        texts.emplace_back(item.asText());
    }
    return texts;
}

} // namespace zm
