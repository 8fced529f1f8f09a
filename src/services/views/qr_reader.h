#pragma once

#include "engine/scene/singleton.h"

namespace haulton {

// PENDING: the scanner page, which also shows the progress and the outcome of every claim.
class QRReader : public engine::Singleton<QRReader> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"Duplicated QRReader."};

    // The decoded text, and the accepted prefix that it begins with.
    static inline engine::Event<const std::string&, const std::string&> OnCodeDetected;

    void startReader() {}
};

} // namespace haulton
