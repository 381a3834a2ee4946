/*
 * Keeps one shared set of callbacks and passes each call on to the matching one, doing nothing if
 * that callback is empty.
 */
#include "game/ads/ad_manager_seam.h"

#include <utility>

namespace Corvane {
namespace {

AdManagerConnection& Connection() {
    static AdManagerConnection connection;
    return connection;
}

} // namespace

void ConnectAdManager(AdManagerConnection connection) { Connection() = std::move(connection); }

void DisconnectAdManager() { Connection() = {}; }

bool AdManagerConnected() {
    const AdManagerConnection& connection = Connection();
    // Connected means all three callbacks are set, whereas the forwarding functions below each
    // test just their own.
    return connection.setChoices && connection.initializeAdmob && connection.initializeMaxlovin;
}

void SetAdNetworkChoices(const AdNetworkChoices& choices) {
    if (Connection().setChoices) Connection().setChoices(choices);
}

void InitializeAdmob() {
    if (Connection().initializeAdmob) Connection().initializeAdmob();
}

void InitializeMaxlovin() {
    if (Connection().initializeMaxlovin) Connection().initializeMaxlovin();
}

} // namespace Corvane
