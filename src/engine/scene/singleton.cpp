/*
 * Logs a singleton's second copy if there is a message, then destroys or keeps it.
 */
#include "engine/scene/singleton.h"

namespace engine {

bool SecondCopy::apply(Node& copy) const {
    if (*message) log::write(level, fmt::format(fmt::runtime(message), copy.name));
    if (outcome == Destroyed) copy.destroy();
    return outcome != Destroyed;
}

} // namespace engine
