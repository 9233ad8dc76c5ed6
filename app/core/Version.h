#pragma once

#include <QString>

namespace quintavel::core {

// The program's version as the learner sees it ("1.0.3+1"), from the project's version.
QString programVersion();

} // namespace quintavel::core
