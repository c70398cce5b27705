// GlobalSave: the new game's record.
#include "entities/GlobalSave.h"

namespace Entities {

std::unique_ptr<GlobalSave> GlobalSave::CreateNewGame() {
    auto save = std::make_unique<GlobalSave>();
    save->PlayerPocket.AddResource("Soft", NEW_GAME_SOFT);
    return save;
}

}  // namespace Entities
