#include "engine/base/handle.h"

#include <vector>

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> unused;
};

Slots& slots() {
    static Slots all;
    return all;
}

} // namespace

Object::Object() {
    auto& [generations, unused] = slots();
    if (unused.empty()) {
        unused.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(0);
    }
    ticket = {unused.back(), generations[unused.back()]};
    unused.pop_back();
}

Object::~Object() {
    expireHandles();
    slots().unused.push_back(ticket.slot);
}

void Object::expireHandles() {
    ticket.generation = ++slots().generations[ticket.slot];
}

bool Object::isLive(Ticket ticket) {
    return slots().generations[ticket.slot] == ticket.generation;
}

} // namespace engine
