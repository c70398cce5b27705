// One tab of the benches page: the kind of bench it lists and the mark it wears while its
// kind is on show.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Engine {
class GameObject;
}

namespace Views {

// The same numbers as a bench's kind (Entities::Bench::BenchId).
enum class BenchType : std::int32_t { Workshop = 0, Recycling = 1 };

class BenchTypeView final : public Engine::Component {
public:
    BenchTypeView(BenchType benchType, Engine::GameObject& selected);

    Views::BenchType Type() const { return _benchType; }
    void UpdatedSelected(bool isSelected);  // shows or hides the mark
    bool IsSelected() const;

private:
    Views::BenchType _benchType;
    Engine::GameObject& _selected;
};

}  // namespace Views
