/*
 * Holds one process-wide presenter pointer, null until installed, and the counter behind card ids.
 */
#include "sdk/ad_presenter.h"

namespace sdk {
namespace {

AdPresenter*& Installed() {
    static AdPresenter* installed = nullptr;
    return installed;
}

} // namespace

AdPresenter* AdPresenterInUse() { return Installed(); }

void InstallAdPresenter(AdPresenter* presenter) { Installed() = presenter; }

AdPresenter::CardId NextAdCardId() {
    static AdPresenter::CardId next = 0;
    // Incremented before returning, so the first id is 1.
    return ++next;
}

} // namespace sdk
