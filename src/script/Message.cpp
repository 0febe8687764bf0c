/*
 * Splits text at underscores into non-empty fields: "a__b_c_d" gives verb "a", argument "b" and
 * rest "c_d".
 */
#include "script/Message.h"

#include "shell/StringProcedures.h"

Message ParseMessage(const std::string& text) {
    Message m;
    m.fields = SplitNonEmpty(text, "_");
    m.verb = m.Field(0);
    m.argument = m.Field(1);
    for (size_t i = 2; i < m.fields.size(); ++i) {
        if (i > 2) m.rest += "_";
        m.rest += m.fields[i];
    }
    return m;
}
