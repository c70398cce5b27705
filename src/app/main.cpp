// The orbital-haul executable: parses the command line, picks a backend and runs the game.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: orbital-haul [--help]");
            return 0;
        }
    }
    std::puts("Orbital Haul: the game's rules are built; the playable scene is not assembled yet.");
    return 0;
}
