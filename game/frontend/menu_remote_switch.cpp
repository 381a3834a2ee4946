/*
 * Keeps one reader function for the whole program and calls it afresh on every read, so no switch
 * value is cached here.
 */
#include "game/frontend/menu_remote_switch.h"

#include <utility>

namespace {

std::function<bool()>& Reader() {
    static std::function<bool()> reader;
    return reader;
}

} // namespace

void ConnectShowOnlyTwoAdsPanal(std::function<bool()> reader) { Reader() = std::move(reader); }

void DisconnectShowOnlyTwoAdsPanal() { Reader() = nullptr; }

bool ReadShowOnlyTwoAdsPanal() { return Reader() && Reader()(); }
