/*
 * Strips the prefix that id-display mode adds: for id 1430 that is five characters, the four
 * digits and one separator.
 */
#include "TableAddress.h"

#include "localisation/Module_Language.h"

QString TableAddress(qint32 id, const QString& defaultValue) {
    const QString text = Module_Language::GetText(id, defaultValue);
    if (id <= 0 || !Module_Language::ShowTextIds())
        return text;
    return text.sliced(QString::number(id).size() + 1);
}
