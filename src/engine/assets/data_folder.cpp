/*
 * Finds, reads and keeps the files of the data folder, and turns each mistake in them into a
 * one-line DataError. The templates in the header ask slot for a place, and call read only while
 * that place is empty. A read that throws leaves it empty, so the next request tries again.
 */
#include "engine/assets/data_folder.h"

#include "engine/base/text.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string describe(std::string_view file, std::size_t row, std::string_view field, std::string_view reason) {
    std::string place(file);
    if (row > 0) place += fmt::format(", row {0}", row);
    if (!field.empty()) place += fmt::format(", field {0}", field);
    return fmt::format("{0}: {1}", place, reason);
}

// The first list on the way to the mistake is the table, and the place in it is the row.
DataError locate(std::string_view file, const RecordError& error) {
    // Row 0 means that no list index has been met yet. The path "4.prices.1.amount" gives row 5
    // and field "prices.1.amount": only the first number counts as the row, and later ones stay in
    // the field.
    std::size_t row = 0;
    std::vector<std::string_view> field;
    for (std::string_view step : split(error.path, '.')) {
        const auto index = parseNumber<std::size_t>(step);
        if (index && row == 0)
            row = *index + 1;
        else
            field.push_back(step);
    }
    return {file, row, fmt::to_string(fmt::join(field, ".")), error.reason};
}

} // namespace

DataError::DataError(std::string_view file, std::size_t row, std::string_view field, std::string_view reason)
    : std::runtime_error(describe(file, row, field, reason)) {}

std::string DataFolder::path(std::string_view file) const {
    return fs::path(root) / file;
}

bool DataFolder::has(std::string_view file) const {
    // With an error code, a folder that cannot be examined counts as not having the file, instead
    // of throwing.
    std::error_code ignored;
    return fs::exists(path(file), ignored);
}

std::vector<std::string> DataFolder::list(std::string_view subfolder) const {
    std::vector<std::string> found;
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(path(subfolder), failure))
        if (entry.path().extension() == ".json") found.push_back(fs::path(subfolder) / entry.path().filename());
    // An iterator that fails to open equals the end, so the loop above is skipped and only the
    // code tells this from an empty folder.
    if (failure) throw DataError(subfolder, 0, "", fmt::format("cannot be read from {0}", root));
    // Directories are listed in no set order; sorting makes the result the same on every machine.
    std::ranges::sort(found);
    return found;
}

// Callers hold the reference while they load, and a derived object may request further slots
// meanwhile. The list never moves its elements, so the reference stays valid. Derived objects
// share the empty file name and differ by type alone.
std::shared_ptr<void>& DataFolder::slot(std::string_view file, const std::type_info& type) {
    for (Kept& kept : files)
        if (kept.file == file && *kept.type == type) return kept.value;
    return files.emplace_back(Kept{std::string(file), &type, nullptr}).value;
}

void DataFolder::read(std::string_view file, Archive::Slot into) const {
    const auto text = readFile(path(file));
    if (!text) throw DataError(file, 0, "", fmt::format("cannot be read from {0}", root));
    try {
        Archive::read(std::string_view(*text), into, Strictness::Strict);
    } catch (const RecordError& error) {
        throw locate(file, error);
    }
}

} // namespace engine
