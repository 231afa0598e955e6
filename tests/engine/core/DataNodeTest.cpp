/*
 * Feeds small JSON texts to DataNode and checks the errors it throws and the curves it reads. An
 * error has to lead to the spot by naming the file, the key with its row, and what was expected.
 */
#include <gmock/gmock.h>

#include "engine/core/DataNode.h"

using namespace engine;

namespace {

BOOST_DEFINE_ENUM_CLASS(Shape, Ring, Star)

TEST(DataNodeTest, ABadValueIsReportedWithItsFileAndKeyAndWhatWasExpected) {
    // Each text is followed by a part of its message. For the broken text it is the file name
    // alone.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rows": 3})", "shop.json: rows: expected a list"},
        {R"({"rows": []})", "shop.json: rows: expected at least 1 items"},
        {R"({"rows": [{}]})", "shop.json: rows[0]: expected an object with the key \"price\""},
        {R"({"rows": [{"price": 1.5}]})", "rows[0].price: expected a whole number"},
        {R"({"rows": [{"price": 4000000000}]})", "rows[0].price: expected a whole number from 0 to 100"},
        {R"({"rows": [{"price": 1, "color": "#12345g"}]})", "rows[0].color: expected a colour"},
        {R"({"rows": [{"price": 1, "color": "#123456", "shape": "Cube"}]})", "shape: expected one of Ring, Star"},
        {R"({"rows": )", "shop.json: "},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [json = text] {
            for (const DataNode& row : DataNode::Parse(json, "shop.json")["rows"].Items(1)) {
                // Price is read first, then colour, then shape, so a row with a bad price may lack
                // the other two.
                row["price"].AsInt(0, 100);
                row["color"].AsColor();
                row["shape"].AsEnum<Shape>();
            }
        };
        EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

TEST(DataNodeTest, ACurveMeetsItsPointsAndNeverOvershootsThem) {
    const Curve curve = DataNode::Parse("[[0, 0], [0.1, 1], [1, 1], [2, 0.5]]", "curve.json").AsCurve();
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.1f), 1);
    // The steep rise up to 0.1 must not carry the curve above 1 on the level stretch after it.
    EXPECT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_EQ(curve.Evaluate(3), 0.5f);
    // From (0, 2) to (4, 4), a quarter of the way is 2 + 0.25 * 2 = 2.5.
    EXPECT_FLOAT_EQ(Curve::Linear(0, 2, 4, 4).Evaluate(1), 2.5f);
}

}  // namespace
