#include "core/game_controller.h"

// PENDING: claiming vehicle codes.

namespace haulton {

void GameController::initCodes() {}
void GameController::listenToCodes() {}
void GameController::openResolveDeepLink() {}
void GameController::checkDeepLinkResolveTimeout() {}

} // namespace haulton
