#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// Applies and stores the player's language, as its place in the list of languages.
class LocalizationController : public engine::Singleton<LocalizationController> {
public:
    static constexpr engine::SecondCopy IfDuplicated{""};

    static inline engine::Event<> OnInitedLocalization;

    void initLocalization();
    bool isDoneLoading() const { return _done; }

    // The stored language; the first when none is stored, and the second when one beyond the list
    // is. Any other that is no language is the first's with a warning, in setLocalization.
    int loadLocalization();
    void setLocalization(int index);
    void saveLocalization(int index);

private:
    void onStart() override { initLocalization(); }

    bool _done = false;
    bool _initing = false;
};

} // namespace haulton
