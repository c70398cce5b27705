// PageInspector: the runner's dumps, reached from the page through one exported function.
#include "web/PageInspector.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "runner/SaveDump.h"
#include "runner/StateDump.h"
#include "runner/ViewDump.h"
#include "scene/Game.h"

namespace {

// Answers the page's questions about the running game with JSON text. The page calls oh_inspect,
// which hands its two strings to Answer; Answer picks a dump by the first string, narrows some of
// them by the second, and serialises the result. All of it reads the one pointer that Attach sets.
// Nothing here owns that game, so whoever attaches it must attach null or another game before
// destroying it.
const Scene::Game* attached = nullptr;  // the page runs one game

Runner::DumpJson PointOf(const Scene::Game& game, std::string_view path) {
    const Engine::Scene& scene = game.Engine().GetScene();
    const Engine::GameObject* object = scene.Find(path);
    const Engine::Camera* camera = Engine::Camera::FindMain(scene);
    // A position needs both the object and a main camera; lacking either, the answer is JSON null
    // and not an error.
    if (object == nullptr || camera == nullptr) {
        return nullptr;
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint(object->GetTransform().Position());
    return Runner::DumpJson::array({screen.x, screen.y});
}

}  // namespace

namespace Web {

void PageInspector::Attach(const Scene::Game* game) {
    attached = game;
}

std::string PageInspector::Answer(std::string_view what, std::string_view path) {
    if (attached == nullptr) {
        return "null";
    }
    const Scene::Game& game = *attached;
    // A question that matches no branch below leaves this value as constructed, and that is what
    // gets dumped.
    Runner::DumpJson answer;
    if (what == "save") {
        const Entities::GlobalSave* save = game.Services().Saves().GlobalSave();
        answer = save != nullptr ? Runner::SaveDump::Of(*save) : Runner::DumpJson(nullptr);
    } else if (what == "state") {
        answer = Runner::StateDump::Of(game.Services());
    } else if (what == "scene") {
        answer = Runner::ViewDump::Objects(game.Engine().GetScene(), path);
    } else if (what == "interface") {
        answer = Runner::ViewDump::Interface(game.Engine().GetScene(), path);
    } else if (what == "point") {
        answer = PointOf(game, path);
    }
    return answer.dump();
}

}  // namespace Web

// The page's entry (index.html wraps it as Module.ohInspect); the caller frees the text.
extern "C" EMSCRIPTEN_KEEPALIVE char* oh_inspect(const char* what, const char* path) {
    const std::string answer = Web::PageInspector::Answer(what, path);
    // The block comes from malloc so that the page can release it with free; the extra byte holds
    // the terminating zero.
    char* text = static_cast<char*>(std::malloc(answer.size() + 1));
    std::memcpy(text, answer.c_str(), answer.size() + 1);
    return text;
}
