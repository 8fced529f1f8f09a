#pragma once

#include "engine/base/record.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A mistake in the authored data. Its text is the one line that the designer gets to see.
struct DataError : std::runtime_error {
    // Rows count from 1; 0 means the file as a whole.
    DataError(std::string_view file, std::size_t row, std::string_view field, std::string_view reason);
};

// The folder of files that designers tune. A file is read strictly, on first use, and then kept.
// A profile type names its own file:
//     struct ProductProfile { static constexpr auto File = "products.json"; ... };
// Game code reaches it through engine::table and engine::document. Every reader throws DataError.
class DataFolder {
public:
    explicit DataFolder(std::string folder) : root(std::move(folder)) {}

    std::string path(std::string_view file) const;
    bool has(std::string_view file) const;
    // The JSON files of a subfolder, by name, as paths within this folder.
    std::vector<std::string> list(std::string_view subfolder) const;

    // A file that holds one value. Only tests change what this returns.
    template <class T> T& document(std::string_view file = T::File) {
        auto& kept = slot(file, typeid(T));
        if (!kept) {
            auto loaded = std::make_shared<T>();
            read(file, Archive::Slot::of(*loaded));
            kept = std::move(loaded);
        }
        return *static_cast<T*>(kept.get());
    }

    // A file that holds a list of rows.
    template <class Row> std::vector<Row>& table(std::string_view file = Row::File) {
        return document<std::vector<Row>>(file);
    }

    // Something that is costly to make from the files, made once as T(folder) and kept like them.
    template <class T> T& derived() {
        auto& kept = slot({}, typeid(T));
        if (!kept) kept = std::make_shared<T>(*this);
        return *static_cast<T*>(kept.get());
    }

private:
    struct Kept {
        std::string file;
        const std::type_info* type;
        std::shared_ptr<void> value;
    };

    std::shared_ptr<void>& slot(std::string_view file, const std::type_info& type);
    void read(std::string_view file, Archive::Slot into) const;

    std::string root;
    std::list<Kept> files;
};

// The data folder of the running engine, or the one that this thread reads.
DataFolder& data();

// While it lasts, engine::table and engine::document read this folder on this thread, even before an
// engine runs: the game checks all of its data while the graphics driver opens the window. Nothing
// else may use the folder meanwhile.
class ReadingData {
public:
    explicit ReadingData(DataFolder& folder);
    ~ReadingData();
    ReadingData(const ReadingData&) = delete;
    ReadingData& operator=(const ReadingData&) = delete;

private:
    DataFolder* before;
};

template <class T> const T& document(std::string_view file = T::File) {
    return data().document<T>(file);
}

template <class Row> const std::vector<Row>& table(std::string_view file = Row::File) {
    return data().table<Row>(file);
}

// Reports a broken rule of the data with its place:
//     for (const auto& [check, row] : engine::checkedRows<ProductProfile>())
//         check.require(row.tier >= 1, "tier", "must be at least 1");
struct RowCheck {
    std::string_view file;
    std::size_t row = 0;

    template <class... Args>
    void require(bool holds, std::string_view field, fmt::format_string<Args...> reason, Args&&... args) const {
        if (!holds) throw DataError(file, row, field, fmt::format(reason, std::forward<Args>(args)...));
    }
};

template <class Row>
std::vector<std::pair<RowCheck, const Row&>> checkedRows(const std::vector<Row>& rows, std::string_view file) {
    std::vector<std::pair<RowCheck, const Row&>> checked;
    for (const Row& row : rows) checked.emplace_back(RowCheck{file, checked.size() + 1}, row);
    return checked;
}

template <class Row> auto checkedRows() {
    return checkedRows(table<Row>(), Row::File);
}

} // namespace engine
