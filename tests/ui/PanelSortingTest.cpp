/*
 * Opening one sorting element stops the others that the sorter knows, and closing any of them sets
 * them all running again. The test opens two elements in turn and then closes the second.
 */
#include "support/WorldTest.h"
#include "ui/sorting/SortingElement.h"
#include "ui/sorting/UISorter.h"

namespace {

using namespace engine;

using PanelSortingTest = WorldTest;

SortingElement& AddElement() {
    auto& sorting = SceneObject::Create("Panel").AddComponent<SortingElement>();
    sorting.element = sorting.GetObject();
    return sorting;
}

TEST_F(PanelSortingTest, OpeningHidesTheOthersAndAnyClosingShowsThemAll) {
    SortingElement& first = AddElement();
    SortingElement& second = AddElement();
    // One element without an object and one already destroyed: opening and closing must get past
    // both.
    AddElement().element = nullptr;
    Destroy(AddElement().GetObject());
    auto& sorter = SceneObject::Create("Sorter").AddComponent<UISorter>();
    SortingElement& late = AddElement();
    Frame();

    first.SetElementOpened();
    EXPECT_TRUE(sorter.AnElementOpened);
    EXPECT_TRUE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
    // Added after the sorter, so opening another element leaves it alone.
    EXPECT_TRUE(late.IsRunning());

    second.SetElementOpened();
    EXPECT_FALSE(first.IsRunning());
    second.SetElementClosed();
    EXPECT_TRUE(first.IsRunning());
    EXPECT_FALSE(sorter.AnElementOpened);
}

}  // namespace
