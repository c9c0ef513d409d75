/*
 * Walks the node tree of the scene under test and gathers the names in a multiset, so that a name
 * used twice survives to be counted. A sample of members, array elements among them, then has to
 * come back from a lookup by name as the very node the member points to.
 */
#include <functional>
#include <set>
#include <string>

#include "engine/render_texture.h"
#include "tests/assembly/assembly_fixture.h"

using SceneBuild = AssemblyTest;

// The script harness and the dumps find sprites by name: every node the scene builds carries
// its member's name, and no two share one.
TEST_P(SceneBuild, EveryNodeIsNamedOnceAfterItsMember) {
    std::multiset<std::string> names;
    // Declared as a std::function because the lambda calls itself. It gathers the names of
    // descendants; the scene's own name is left out.
    std::function<void(const eng::Node&)> collect = [&](const eng::Node& node) {
        for (const eng::NodePtr& child : node.children()) {
            EXPECT_FALSE(child->name().empty())
                << "an unnamed " << child->kindName() << " " << child->imageName();
            names.insert(child->name());
            collect(*child);
        }
    };
    collect(*scene);
    for (const std::string& name : names) EXPECT_EQ(names.count(name), 1u) << name;

    const std::pair<const char*, eng::Node*> members[] = {
        {"mixFrame", scene->mixFrame},
        {"pourSpoonLoad", scene->pourSpoonLoad},
        {"fallingPieces[4]", scene->fallingPieces[4]},
        {"puri3", scene->puri3},
        {"masalaPortion", scene->masalaPortion},
        {"eatCanvas", scene->eatCanvas},
        {"biteSpots[8]", scene->biteSpots[8]},
        {"saltShaker", scene->saltShaker},
    };
    for (auto [name, member] : members) EXPECT_EQ(scene->findByName(name), member) << name;
}

INSTANTIATE_TEST_SUITE_P(Dishes, SceneBuild, ::testing::ValuesIn(kDishes), dishName);
