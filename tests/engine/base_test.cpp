/*
 * Checks the base types that saves and data files rest on: events, handles, dates, random draws
 * and JSON records. Crate and Shelf are records made up for these tests. Crate is read leniently,
 * as from a save, and strictly, as a data table, where a mistake must be reported with its place.
 * Shelf compares the two ways of writing a record.
 */
#include "driver/temporary_folder.h"
#include "engine/assets/data_folder.h"
#include "engine/assets/sprite.h"
#include "engine/base/event.h"
#include "engine/base/random.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// In the first call, first hears 1, destroys second, leaves and adds late. Second is skipped,
// third adds 3, and late has to wait as it was not in the snapshot. The second call reaches third
// and late, which gives 1, 3, 3, 4.
TEST(Events, CallASnapshotInOrderAndSkipThoseThatLeft) {
    Event<int> event;
    Object first, third, late;
    auto second = std::make_unique<Object>();
    std::vector<int> heard;
    event.subscribe(&first, [&](int value) {
        heard.push_back(value);
        second.reset();
        // This removes the handler that is still running, and the next line uses its captures, so
        // the event must keep it alive until it returns.
        event.unsubscribe(&first);
        event.subscribe(&late, [&] { heard.push_back(4); });
    });
    event.subscribe(second.get(), [&] { heard.push_back(2); });
    event.subscribe(&third, [&] { heard.push_back(3); });
    event(1);
    event(1);
    EXPECT_THAT(heard, ElementsAre(1, 3, 3, 4));
}

TEST(Handles, DoNotComeBackToLifeWhenTheirPlaceIsUsedAgain) {
    std::optional<Object> object(std::in_place);
    const Handle<Object> handle = *object;
    // The new object has the same address as the old one, so a handle that compared addresses
    // alone would be valid again.
    object.emplace();
    EXPECT_FALSE(handle);
}

TEST(Dates, SurviveTheirTextFormAndRefuseWhatIsNoDate) {
    // 2028 is a leap year, and fractions go down to seven digits.
    for (const char* text : {"0001-01-01T00:00:00", "2028-02-29T23:59:59.0000001", "9999-12-31T23:59:59.9999999"})
        EXPECT_EQ(DateTime::parse(text).value().toString(), text);
    // Refused are an empty text, 29 February in a common year, a space for the T, hour 24, year 0,
    // a dot without digits and a time zone.
    for (const char* text : {"", "2027-02-29T00:00:00", "2027-01-04 09:00:00", "2027-01-04T24:00:00",
                             "0000-01-01T00:00:00", "2027-01-04T09:00:00.", "2027-01-04T09:00:00Z"})
        EXPECT_FALSE(DateTime::parse(text)) << text;
}

TEST(Dates, StopAtTheEndsOfTheirRange) {
    const DateTime now = DateTime::from({2027, 3, 28, 9});
    // Clocks go forward in much of Europe on this day, yet 24 hours after midnight is the next
    // midnight, since no time zone is involved.
    EXPECT_EQ(now.date().addHours(24), DateTime::from({2027, 3, 29}));
    // The nine hours past midnight do not count as a day.
    EXPECT_EQ((now - DateTime{}).days(), 740067);
    EXPECT_EQ(DateTime{}.addDays(-1), DateTime{});
    // Results stop at the ends instead of overflowing, even for a count that no integer could
    // hold.
    EXPECT_EQ(now.addDays(1e300), DateTime::max());
}

// Each seed gives one draw of ten values, so about 1000 of each are expected. The standard
// deviation is about 30, so 120 allows four of them. at() also throws if a draw leaves 0 to 9.
TEST(Draws, StayInRangeAndAreUnrelatedForNeighbouringSeeds) {
    std::array<int, 10> firstDraws{};
    for (int seed = 0; seed < 10'000; ++seed) ++firstDraws.at(static_cast<std::size_t>(Random(seed).range(0, 10)));
    for (int count : firstDraws) EXPECT_NEAR(count, 1000, 120);

    Random random(7);
    // An empty or reversed range returns its first bound.
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, -5), 5);
    // No float lies between these bounds, so a result rounded up to the excluded one would show
    // here.
    EXPECT_EQ(random.range(1.f, std::nextafter(1.f, 2.f)), 1.f);
}

// Saves hold seeds, so these draws may never change.
TEST(Draws, AreTheSameOnEveryBuild) {
    Random random(2027);
    // Braces evaluate from left to right, so the three draws come from the stream in this order.
    EXPECT_THAT((std::array{random.range(0, 1000), random.range(-50, 50), random.range(0, 1 << 30)}),
                ElementsAre(793, -42, 725213253));
}

// Plum follows Pear and so is 6, which the lenient test relies on.
ENGINE_ENUM(Fruit, Apple, Pear = 5, Plum);

struct Crate {
    static constexpr auto File = "crates.json";

    Fruit fruit = Fruit::Apple;
    float weight = 0.1f;
    std::vector<int> counts;
    OrderedMap<Fruit, Sprite> labels;
    ENGINE_FIELDS(fruit, weight, counts, labels)
};

TEST(JsonRecords, FromASaveForgiveWhatAnotherVersionWrote) {
    // The number 6 is read as Plum, null leaves the list empty, the unknown colour is ignored, and
    // the missing weight keeps its default of 0.1.
    const auto crate = fromJson<Crate>(R"({"fruit": 6, "counts": null, "colour": 1})", Strictness::Lenient);
    EXPECT_EQ(toJson(crate), R"({"fruit":"Plum","weight":0.1,"counts":[],"labels":{}})");
}

// A field of every kind that a record may hold, in the forms that the writer treats apart.
struct Shelf {
    bool open = true;
    int count = -3;
    // Too large for 32 bits.
    std::int64_t serial = 9'000'000'000;
    float width = 0.1f;
    double depth = 2;
    // The last byte is not valid UTF-8, so both writers have to replace it in the same way.
    std::string plain = "b_Map1_Residence1", awkward = "tab\t \"quoted\" back\\slash \xc3\xa9 \xff";
    DateTime stocked = DateTime::from({2027, 1, 4, 9});
    // No Fruit has the value 42, so this one has to be written without a name.
    Fruit best = Fruit::Pear, unnamed = static_cast<Fruit>(42);
    std::optional<int> none, some = 4;
    std::vector<std::optional<std::string>> gaps{std::nullopt, "x"};
    std::vector<std::string> names{"vjd_1", "tab\t"};
    std::list<Crate> crates{Crate{}, Crate{.fruit = Fruit::Plum, .counts = {1, 2}}};
    std::array<int, 2> pair{1, 2};
    Vec3 place{0.5f, -1, 3};
    OrderedMap<Fruit, std::vector<int>> byFruit{{Fruit::Apple, {1}}, {Fruit::Plum, {}}};
    OrderedMap<std::string, int> empty;
    Json extra = Json::parse(R"({"a":[1,2.5,null],"b":{}})");
    ENGINE_FIELDS(open, count, serial, width, depth, plain, awkward, stocked, best, unnamed, none, some, gaps, names,
                  crates, pair, place, byFruit, empty, extra)
};

TEST(JsonRecords, AreWrittenAsTextJustAsTheirTreeIs) {
    const Shelf shelf;
    const std::string text = toJson(shelf);
    // The expected text goes through a Json tree, while toJson() is the writer under test. The
    // cast is needed because a slot takes a record it could also change.
    EXPECT_EQ(text, Archive::write(Archive::Slot::of(const_cast<Shelf&>(shelf)))
                        .dump(-1, ' ', false, Json::error_handler_t::replace));
    // Compares texts and not shelves, as the invalid byte is already replaced in the first text.
    EXPECT_EQ(toJson(fromJson<Shelf>(text, Strictness::Lenient)), text);
    EXPECT_EQ(toJson(std::optional<int>()), "null");
}

TEST(DataFiles, NameTheFileRowAndFieldOfAMistake) {
    const driver::TemporaryFolder folder;
    for (auto [row, message] : {
             std::pair{R"({"fruit": "Fig"})", R"(crates.json, row 2, field fruit: "Fig" is no Fruit)"},
             {R"({"wieght": 1})", "crates.json, row 2, field wieght: unknown field"},
             {R"({"counts": [1, 2.5]})", "crates.json, row 2, field counts.1: expected a whole number"},
             {R"({"counts": [3000000000]})", "crates.json, row 2, field counts.0: expected a whole number"},
             {R"({"labels": {"Pear": {"tint": "red"}}})", "crates.json, row 2, field labels.Pear.tint"},
             {R"({"fruit" "Pear"})", "crates.json: parse error at line 3"},
         }) {
        std::ofstream(folder / Crate::File) << "[ // all that we have\n{},\n" << row << "]";
        EXPECT_THAT([&] { DataFolder(folder.path).table<Crate>(); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
    EXPECT_THROW(DataFolder(folder / "absent").table<Crate>(), DataError);
}

} // namespace
