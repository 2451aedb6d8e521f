#pragma once

#include <QString>

namespace Environment {

// %NAME% replaced by the variable's value where it is set; one that is not
// set stays as written and clears *complete.
QString expandVariables(const QString& text, bool* complete = nullptr);

} // namespace Environment
