/*
 * Pins down the edge cases of the collection helpers: ties, bad indexes, empty or null sources,
 * destroyed objects and duplicates. The helpers answer bad input in different ways, by a logged
 * error, an exception, an empty optional or a fixed value, and callers depend on which. Later
 * tests cover random order, lazy sequences, comparison of lists and enumerations. Several
 * namespaces share function names, so each test opens the one it needs and qualifies the rest.
 */
#include <cmath>
#include <map>
#include <set>

#include "library/collections/ArrayExtentions.h"
#include "library/collections/DictionaryExtentions.h"
#include "library/collections/EnumHelper.h"
#include "library/collections/IEnumerableExtentions.h"
#include "support/Near.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Tolva::Extensions;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Collections = WorldTest;
using Ints = std::vector<int>;
using Words = std::vector<std::string>;
using ListExtentions::ToList;

// Converts to int so that results compare with Ints and with the signed fallback -1.
constexpr auto kLength = [](const std::string& word) { return static_cast<int>(word.size()); };

struct Lamp : Component {};
// Derived from Lamp so that an exact type match can be told from an "is a" match.
struct Lantern : Lamp {};

// Declared out of value order, so sorting by value gives a different result from declaration
// order.
enum class Size { Large = 9, Small = 1, Medium = 4 };
BOOST_DESCRIBE_ENUM(Size, Large, Small, Medium)

TEST_F(Collections, RemovingAndInsertingCopyTheArrayAndRefuseBadIndexes) {
    using namespace ArrayExtentions;
    const Ints pair{7, 8};
    EXPECT_EQ(RemoveAt(pair, 0), Ints{8});
    EXPECT_EQ(InsertAt(pair, 0), (Ints{0, 7, 8}));
    // An index equal to the length is valid for inserting and appends; removing stops one earlier.
    // The new element is a default value, here 0.
    EXPECT_EQ(InsertAt(pair, 2), (Ints{7, 8, 0}));
    EXPECT_THAT(log.errors, IsEmpty());

    // A bad index yields an unchanged copy and one logged error: two calls fall below zero and two
    // beyond the end.
    for (const Ints& unchanged : {RemoveAt(pair, -1), RemoveAt(pair, 2), InsertAt(pair, -1), InsertAt(pair, 3)}) {
        EXPECT_EQ(unchanged, pair);
    }
    EXPECT_EQ(log.Count("Index is less than zero. Array is not modified"), 2);
    EXPECT_EQ(log.Count("Index exceeds array length. Array is not modified"), 2);
}

TEST_F(Collections, ArraysKeepTheEarlierOfEqualKeys) {
    using namespace ArrayExtentions;
    // "bb" and "cc" tie at length 2, "a" and "d" at length 1, so each result shows which of two
    // equals wins.
    Words words{"bb", "a", "cc", "d"};
    EXPECT_EQ(GetMax(words, kLength), "bb");
    EXPECT_EQ(GetMin(words, kLength), "a");
    EXPECT_EQ(Select(words, kLength), (Ints{2, 1, 2, 1}));
    EXPECT_EQ(Find(words, [](auto& word) { return word > "bb"; }), "cc");
    EXPECT_EQ(Find(words, [](auto& word) { return word.empty(); }), std::nullopt);
    EXPECT_EQ(ArrayExtentions::FindAll(words, [](auto& word) { return word > "bb"; }), (Words{"cc", "d"}));
    OrderBy(words, kLength);
    EXPECT_EQ(words, (Words{"a", "d", "bb", "cc"}));
    // Descending order must also keep equals in place: "bb" stays before "cc", which reversing an
    // ascending sort would break.
    OrderDescding(words, kLength);
    EXPECT_EQ(words, (Words{"bb", "cc", "a", "d"}));
    EXPECT_THAT(Fill(words, "x"), testing::Each("x"));

    const std::array<std::array<int, 3>, 2> grid{};
    // The last argument picks the dimension, the first by default. Index 2 is outside the 2 rows
    // but inside the 3 columns, and a third dimension does not exist.
    EXPECT_FALSE(WithinIndex(grid, 2));
    EXPECT_TRUE(WithinIndex(grid, 2, 1));
    EXPECT_THROW(WithinIndex(grid, 0, 2), std::out_of_range);
}

TEST_F(Collections, IndexesWrapOrClampAndSearchesKnowTheirEnd) {
    using namespace ListExtentions;
    const Ints list{1, 2, 1, 4};
    EXPECT_EQ(&Last(list), &list.back());
    EXPECT_EQ(GetRepeatingIndex(list, -1), 3);
    // 9 wraps over four elements to index 1.
    EXPECT_EQ(GetRepeating(list, 9), 2);
    EXPECT_EQ(GetClamped(list, -5), 1);
    EXPECT_EQ(GetClamped(list, 9), 4);
    EXPECT_EQ(TryGetValue(list, 4), std::nullopt);
    // A positive shift moves elements towards the end, so the last comes first. -5 wraps to one
    // step the other way.
    EXPECT_EQ(GetShiftedRepeating(list, 1), (Ints{4, 1, 2, 1}));
    EXPECT_EQ(GetShiftedRepeating(list, -5), (Ints{2, 1, 4, 1}));
    // The value 1 stands at 0 and 2, and the later index is returned.
    EXPECT_EQ(IndexOf(list, 1), 2);
    EXPECT_EQ(Find(list, 3), std::nullopt);
    // The run must be adjacent. The first 1 is followed by 2, so the search has to go on to the
    // second 1.
    EXPECT_TRUE(ContainsSubList(list, Ints{1, 4}));
    EXPECT_FALSE(ContainsSubList(list, Ints{2, 4}));
    EXPECT_TRUE(std::isnan(Average({})));
    Print(list, "Levels: ");
    EXPECT_THAT(log.lines, ElementsAre("Levels: 1, 2, 1, 4"));
}

TEST_F(Collections, AskingAnEmptyListForAnElementThrows) {
    using namespace ListExtentions;
    Ints none;
    EXPECT_THROW(First(none), std::out_of_range);
    EXPECT_THROW(Last(none), std::out_of_range);
    EXPECT_THROW(GetClamped(none, 0), std::out_of_range);
    EXPECT_THROW(ArrayExtentions::GetMax(none, std::identity()), std::out_of_range);
    EXPECT_THROW(IEnumerableExtentions::Closest(none, 1), std::out_of_range);
    EXPECT_FAILS_WITH(GetShiftedRepeating(none, 1), "(a mod 0) is undefined.");
    EXPECT_FAILS_WITH(RandomItem(none), "Cannot select a random item from an empty list");
    EXPECT_FAILS_WITH(RemoveRandom(none), "Cannot remove a random item from an empty list");
    // Unlike RandomItem, this one answers an empty source with an empty optional.
    EXPECT_EQ(IEnumerableExtentions::Random(none), std::nullopt);
}

TEST_F(Collections, DestroyedObjectsAreNullAndTypesMustMatchExactly) {
    using namespace ListExtentions;
    std::vector<Ref<Lamp>> lamps{&Add<Lamp>(), &Add<Lantern>(), &Add<Lamp>()};
    // The Lantern is left out although it derives from Lamp, and the matches come back last to
    // first.
    EXPECT_EQ(GetAllOfType(lamps, typeid(Lamp)), (std::vector{lamps[2], lamps[0]}));
    EXPECT_TRUE(Contains(lamps, typeid(Lantern)));

    Destroy(lamps[1]->GetObject());
    Frame();
    EXPECT_FALSE(Contains(lamps, typeid(Lantern)));
    // The list now holds a reference to a destroyed object, yet searching for null still reports
    // -1.
    EXPECT_EQ(IndexOf(lamps, nullptr), -1);
    EXPECT_EQ(CountOf(IEnumerableExtentions::NonNull(lamps)), 2);
    RemoveNull(lamps);
    EXPECT_EQ(lamps.size(), 2);
}

TEST_F(Collections, ShufflesReachEveryOrderAndASeededOneLeavesTheGameItsNumbers) {
    std::set<Ints> listOrders;
    std::set<Ints> arrayOrders;
    // Three elements have 6 orders. With even chances, missing one of them in 100 rounds is less
    // likely than one in ten million.
    for (int round = 0; round < 100; ++round) {
        Ints list{1, 2, 3};
        Ints array = list;
        ListExtentions::Shuffle(list);
        listOrders.insert(list);
        arrayOrders.insert(ArrayExtentions::Shuffle(array));
    }
    EXPECT_EQ(listOrders.size(), 6);
    EXPECT_EQ(arrayOrders, listOrders);

    Ints first = ToList(std::views::iota(0, 20));
    Ints second = first;
    Random::Seed(3);
    const float undisturbed = Random::Value();
    ListExtentions::Shuffle(first, 7);
    // Same seed as before, but now a shuffle with its own seed comes before the next Value. An
    // equal number proves that the shuffle drew nothing from the shared generator.
    Random::Seed(3);
    ListExtentions::Shuffle(second, 7);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Random::Value(), undisturbed);
    const int removed = ListExtentions::RemoveRandom(second);
    EXPECT_EQ(ToList(IEnumerableExtentions::GetRemoved(first, second)), Ints{removed});
}

TEST_F(Collections, TheChooserDecidesTiesAndEmptyFoldsHaveFixedAnswers) {
    using namespace IEnumerableExtentions;
    const std::vector<float> scores{3, 7, 7};
    // The comparison decides ties: `greater` keeps the first 7, while `greater_equal` lets the
    // later one replace it.
    EXPECT_EQ(BestIndex(scores, std::identity(), std::greater()), 1);
    EXPECT_EQ(BestIndex(scores, std::identity(), std::greater_equal()), 2);
    EXPECT_EQ(Best(scores, std::identity(), std::greater()), 7);
    // No score beats the starting bound 10, so the fallback -2 is returned.
    EXPECT_EQ(Best(scores, std::identity(), std::greater(), 10, -2), -2);
    // 5 and 9 are both 2 away from 7, and the earlier one wins.
    EXPECT_EQ(Closest(Ints{1, 5, 9}, 7), 5);

    const Words words{"bb", "a", "ccc"};
    EXPECT_THAT((Ints{Sum(words, kLength), Min(words, kLength), Max(words, kLength)}), ElementsAre(6, 1, 3));
    // An empty source sums to 0, but its minimum and maximum are -1, which a caller cannot tell
    // from a real -1.
    EXPECT_THAT((Ints{Sum(Words(), kLength), Min(Words(), kLength), Max(Words(), kLength)}), ElementsAre(0, -1, -1));
    EXPECT_EQ(Multiply(&words, kLength), 6);
    EXPECT_TRUE(ContainsSelected(words, 3, kLength));
    EXPECT_TRUE(CompareSize(words, 3) && !CompareSize(words, 2) && !CompareSize(words, 4));
    EXPECT_EQ(IndexOf(words, [](auto& word) { return word == "a"; }), 1);
    EXPECT_EQ(ToHashSet(Ints{1, 1, 2}).size(), 2);
    EXPECT_EQ(&ForEach(words, kLength), &words);

    const Words* missing = nullptr;
    // A null source counts as empty here, while folding over it fails.
    EXPECT_TRUE(IsNullOrEmpty(missing));
    // The running total passes the largest int before -2 brings it back, so it must not stop or
    // clamp on the way.
    EXPECT_EQ(Sum(Ints{std::numeric_limits<int>::max(), 1, -2}, std::identity()), std::numeric_limits<int>::max() - 1);
    EXPECT_FAILS_WITH(Sum(missing, kLength), "Source is null!");
}

TEST_F(Collections, LazySequencesReadTheirSourceAfreshOnEveryPass) {
    using namespace IEnumerableExtentions;
    Words words{"ant", "axe", "bee"};
    // The sequence reads `words` when it is walked, so `words` must outlive it.
    auto distinct = DistinctBy(words, [](const std::string& word) { return word.front(); });
    auto withE = IndexesWhere(words, [](const std::string& word) { return word.ends_with('e'); });
    EXPECT_EQ(ToList(distinct), (Words{"ant", "bee"}));
    EXPECT_EQ(ToList(withE), (Ints{1, 2}));

    // Inserting may move the vector's storage, so the sequences cannot keep old iterators.
    // DistinctBy must also forget the keys it saw: now "be" hides "bee" and "ant" still hides
    // "axe".
    words.insert(words.begin(), "be");
    EXPECT_EQ(ToList(distinct), (Words{"be", "ant"}));
    EXPECT_EQ(ToList(withE), (Ints{0, 2, 3}));
    EXPECT_EQ(ToList(Map(distinct, kLength)), (Ints{2, 3}));
}

TEST_F(Collections, ChangesAndScramblesAreToldApart) {
    using namespace IEnumerableExtentions;
    // The leftover 9 shows that the output lists are cleared before they are filled.
    Ints removed{9};
    Ints added;
    Ints unchanged;
    EXPECT_TRUE(GetChanges(Ints{1, 2}, Ints{2, 3, 3}, removed, added, unchanged));
    EXPECT_THAT((std::vector{removed, added, unchanged}), ElementsAre(Ints{1}, Ints{3, 3}, Ints{2}));
    // The same elements in another order are no change.
    EXPECT_FALSE(GetChanges(Ints{1, 2}, Ints{2, 1}, removed, added));

    EXPECT_TRUE(ScrambledEquals(Ints{1, 1, 2}, Ints{1, 2, 1}));
    // Counting matters: both lists hold the same values and have the same length, but 1 and 2
    // occur a different number of times.
    EXPECT_FALSE(ScrambledEquals(Ints{1, 1, 2}, Ints{1, 2, 2}));
    EXPECT_FALSE(ScrambledEquals(Ints{1}, Ints{1, 2}));

    const std::map<std::string, int> prices{{"axe", 5}, {"bow", 8}, {"cap", 8}};
    // Two keys share the price 8; the map walks its keys in order, so "bow" comes first.
    EXPECT_EQ(DictionaryExtentions::KeyByValue(prices, 8), "bow");
    EXPECT_EQ(DictionaryExtentions::KeyByValue(prices, 1), std::nullopt);
}

TEST_F(Collections, EnumerationsAreOrderedByValueAndGoRound) {
    using namespace EnumHelper;
    EXPECT_THAT(ToStringArray<Size>(), ElementsAre("Small", "Medium", "Large"));
    // Equal addresses mean that repeated calls share one table.
    EXPECT_EQ(GetValues<Size>().data(), GetValues<Size>().data());
    EXPECT_EQ(ToList(GetEnumerable<Size>()), ToArray<Size>());
    EXPECT_EQ(Length<Size>(), 3);
    EXPECT_EQ(Next(Size::Large), Size::Small);
    EXPECT_EQ(Previous(Size::Large), Size::Medium);
    EXPECT_TRUE(IsFirst(Size::Small) && IsLast(Size::Large) && IsValid(EnumHelper::Random<Size>()));
    // 2 lies between the values 1 and 4, but no enumerator has it.
    EXPECT_FALSE(IsValid(static_cast<Size>(2)));

    Size size = Size::Small;
    // Passing false makes letter case count. By default it does not, though the whole name is
    // still required.
    EXPECT_FALSE(TryParse("large", size, false));
    EXPECT_FALSE(TryParse("Larg", size));
    EXPECT_TRUE(TryParse("large", size));
    EXPECT_EQ(size, Size::Large);
}

}  // namespace
