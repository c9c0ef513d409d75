// The desktop entry kept beside the player, for a desktop that lists the game.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "tests/support/text_file.h"

namespace {

// The keys of the file's [Desktop Entry] group; lines of other groups and comments are left out.
std::map<std::string, std::string> desktopEntry(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(text);
    std::string line;
    bool inEntry = false;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (inEntry && equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

TEST(DesktopEntry, NamesTheGameAndStartsItsBinary) {
    const std::string text = harness::readFile(CHAAT_SOURCE_DIR "/player/chaat-corner.desktop");
    ASSERT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u) << "the entry's group comes first";
    const std::map<std::string, std::string> keys = desktopEntry(text);
    EXPECT_EQ(keys.count("Name"), 1u);
    EXPECT_EQ(keys.at("Name"), "Chaat Corner");
    EXPECT_EQ(keys.at("Type"), "Application");
    EXPECT_EQ(keys.at("Exec"), "chaat-corner");
    EXPECT_EQ(keys.at("Terminal"), "false");
}

}  // namespace
