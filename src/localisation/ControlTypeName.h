#pragma once

#include <QString>

class QObject;

namespace Module_Language {

// The control-type name form translation goes by: the object's "ControlType" property when it
// is set, otherwise the name of the control kind its class stands for (an empty text for kinds
// that translation does not know).
QString ControlTypeName(const QObject* control);

} // namespace Module_Language
