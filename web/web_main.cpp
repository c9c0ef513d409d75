// The browser page's program: the game, started when the page has loaded it. main returns at
// once; the browser calls back with every frame and event from then on.
#include <emscripten.h>

#include <string>

#include "web/web_player.h"

// The query part of the page's address ("?seed=3&fast"), at most `size` - 1 bytes.
EM_JS(int, chaat_page_query, (char* buffer, int size),
      { return stringToUTF8(window.location.search, buffer, size); });

namespace {

WebPlayer& player() {
    static WebPlayer player;
    return player;
}

}  // namespace

// The game's clock, read by the page's own scripts as `Module._chaat_game_seconds()`: a
// benchmark samples it against the browser's clock to see whether the game keeps real time.
extern "C" EMSCRIPTEN_KEEPALIVE double chaat_game_seconds() {
    return player().gameSeconds();
}

int main() {
    std::string query(4096, '\0');
    query.resize(
        static_cast<std::size_t>(chaat_page_query(query.data(), static_cast<int>(query.size()))));
    player().begin(query);
    return 0;
}
