#pragma once

#include "paint/QFPen.h"

namespace glim {

/// The pen of the erase-to-reveal layer, whose owner turns its brush.
class QFRotatePen : public QFPen {
public:
    static QFRotatePen* create(std::string_view file) { return makeWithInit<QFRotatePen>(file); }
};

}  // namespace glim
